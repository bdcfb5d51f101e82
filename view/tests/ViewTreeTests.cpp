/*
 * Checks how views link to a parent, follow its visibility, pass events upwards and are handed on
 * when a parent goes, then the pieces around them: identifiers, component switches, responsive
 * layouts, the safe area and the loading overlay. The tree tests share a small tree made from a
 * prefab by the fixture, and recording views write their hooks to the journal under their object
 * names. Those tests usually clear the journal right before the action of interest, so that what
 * they compare comes from that action alone. The other tests start from the plain ViewFixture and
 * add their own objects.
 */
#include "ViewTestSupport.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "view/camerautils/AResponsiveBehaviour.h"
#include "view/camerautils/SafeAreaController.h"
#include "view/utils/LoadingOverlayController.h"
#include "view/views/AComponentEnablingViewBehaviour.h"
#include "view/views/AViewBehaviour.h"
#include "view/views/AWidescreenResponsiveBehaviour.h"
#include "view/views/ParentViewBehaviour.h"
#include "view/views/ViewIdentifier.h"

namespace ViewTreeTests
{

using namespace ViewTests;
using Vesk::View::AViewBehaviour;
using Vesk::View::ParentViewBehaviour;
using Vesk::View::ViewIdentifier;

/// Records its hooks under its object's name, and handles view events as told.
class RecordingView : public AViewBehaviour
{
public:
    // Copied into stopPropagation by the handler; while false, the event goes on to the parent.
    bool stops = false;

protected:
    void OnLinked(const Engine::Ptr<ParentViewBehaviour>& parent) override
    {
        // The base version runs first here and in the other hooks. The entry also names the
        // parent, as in "Item:linked:Panel", so a later link to another parent can be told apart.
        AViewBehaviour::OnLinked(parent);
        Journal().push_back(Name() + ":linked:" + parent->Name());
    }
    void OnUnlinked() override
    {
        AViewBehaviour::OnUnlinked();
        Journal().push_back(Name() + ":unlinked");
    }
    void OnShow() override
    {
        AViewBehaviour::OnShow();
        Journal().push_back(Name() + ":show");
    }
    void OnHide() override
    {
        AViewBehaviour::OnHide();
        Journal().push_back(Name() + ":hide");
    }
    void HandleGameEvent(const std::string& eventID, bool& stopPropagation, const Engine::Any& param) override
    {
        // The parameter has to hold a string. The entry is written whether or not the event is
        // stopped here, so the view that stops it is still listed.
        Journal().push_back(Name() + ":" + eventID + ":" + param.As<std::string>());
        stopPropagation = stops;
    }
};

/// A parent view that handles view events as told.
class RecordingParent : public ParentViewBehaviour
{
public:
    // Unlike the recording view, this class records view events only. Showing, hiding or linking
    // the window or the panel therefore leaves no entry of its own.
    bool stops = false;

protected:
    void HandleGameEvent(const std::string& eventID, bool& stopPropagation, const Engine::Any& param) override
    {
        Journal().push_back(Name() + ":" + eventID + ":" + param.As<std::string>());
        stopPropagation = stops;
    }
};

/// Root "Window" (a parent view) > "Panel" (a parent view) > "Item" (a view); "Hidden" below the panel starts
/// inactive.
class ViewTreeFixture : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        BuildTree();
    }

    // Makes a new tree and points the four members at it. An earlier tree is not destroyed here,
    // so a test may call this again for each case.
    void BuildTree()
    {
        auto prefab = Engine::Prefab::FromFiller("Window", [](const Engine::Ptr<Engine::GameObject>& root) {
            root->AddComponent<RecordingParent>();
            auto panelObject = Engine::GameObject::Create("Panel", root->transform());
            panelObject->AddComponent<RecordingParent>();
            Engine::GameObject::Create("Item", panelObject->transform())->AddComponent<RecordingView>();
            // Switched off inside the template, so in the instance this view is inactive from the
            // start and cannot link itself by waking up; its parent has to do it.
            auto hiddenObject = Engine::GameObject::Create("Hidden", panelObject->transform());
            hiddenObject->AddComponent<RecordingView>();
            hiddenObject->SetActive(false);
        });
        window = Engine::Instantiate(prefab)->GetComponent<RecordingParent>();
        // Journal entries such as "Window:Clicked:p" are made from the object name, so the
        // instance is given the plain name.
        window->SetName("Window");
        panel = window->transform()->Find("Panel")->gameObject()->GetComponent<RecordingParent>();
        item = panel->transform()->Find("Item")->gameObject()->GetComponent<RecordingView>();
        hidden = panel->transform()->Find("Hidden")->gameObject()->GetComponent<RecordingView>();
    }

    Engine::Ptr<RecordingParent> window;
    Engine::Ptr<RecordingParent> panel;
    Engine::Ptr<RecordingView> item;
    Engine::Ptr<RecordingView> hidden;
};

TEST_F(ViewTreeFixture, ChildrenLinkToTheirNearestParentAndFollowIt)
{
    EXPECT_EQ(panel->ParentView(), window);
    EXPECT_EQ(item->ParentView(), panel);
    EXPECT_EQ(hidden->ParentView(), panel); // linked by its parent before it ever woke
    // The hidden view is linked but not shown, because its object is inactive. The panel's own
    // link is missing since a recording parent does not record it.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Item:linked:Panel", "Hidden:linked:Panel", "Item:show"}));
    EXPECT_TRUE(item->IsVisible());
    EXPECT_FALSE(hidden->IsVisible());

    Journal().clear();
    // Disabling the root's view component hides the views below it, although the panel itself
    // stays enabled. The inactive view was not showing, so it gets no hide call.
    window->SetEnabled(false);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Item:hide"}));

    // Set while the window is off, so the next line tests that the flag holds when the parent
    // comes back.
    item->SetForceHidden(true);
    window->SetEnabled(true);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_FALSE(item->IsVisible()); // kept hidden while its parent shows
    item->SetForceHidden(false);
    EXPECT_TRUE(item->IsVisible());

    Journal().clear();
    // Waking gives a show entry and no second link entry, because the parent had linked this view
    // already.
    hidden->gameObject()->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Hidden:show"}));
}

TEST_F(ViewTreeFixture, ViewEventsTravelUpUntilAHandlerStopsThem)
{
    struct Case
    {
        const char* name;
        bool skipSelf;
        bool itemStops;
        bool panelStops;
        std::vector<std::string> handled;
    };
    // The three flags are skipSelf, itemStops and panelStops. In the last case the item would stop
    // the event but is skipped, so its flag has no effect and the event reaches the panel and the
    // window.
    const Case cases[] = {
        {"all the way", false, false, false, {"Item:Clicked:p", "Panel:Clicked:p", "Window:Clicked:p"}},
        {"stopped by a parent", false, false, true, {"Item:Clicked:p", "Panel:Clicked:p"}},
        {"stopped by the sender", false, true, false, {"Item:Clicked:p"}},
        {"sender skipped", true, true, false, {"Panel:Clicked:p", "Window:Clicked:p"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        Journal().clear();
        // One tree serves all the cases, so both flags are set anew each time. The window's flag
        // stays false throughout.
        item->stops = test.itemStops;
        panel->stops = test.panelStops;
        item->SendGameEvent("Clicked", Engine::Any(std::string("p")), test.skipSelf);
        EXPECT_EQ(Journal(), test.handled);
    }
}

TEST_F(ViewTreeFixture, ADestroyedParentHidesItsChildrenOnceAndLetsThemGo)
{
    Journal().clear();
    // Destroys the object with everything below it, so item and hidden go too. The frame step lets
    // the destruction run before the checks.
    Engine::Destroy(panel->gameObject());
    Step();
    // Entries are counted rather than compared as a whole list, which leaves the order of hiding
    // and unlinking open.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Item:hide"), 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Item:show"), 0); // never shown again on the way out
    EXPECT_EQ(item->ParentView(), nullptr);
    EXPECT_TRUE(window->ChildViews().empty());
}

TEST_F(ViewTreeFixture, AParentViewDestroyedAloneHandsItsChildrenToTheNextParentUp)
{
    // A copy, taken before the panel goes, to compare with the window's list after the handover.
    const auto children = panel->ChildViews(); // the hidden one first: the item moved last on its own wake-up
    Journal().clear();
    // Only the component is destroyed. The panel's object stays, and so do the objects of its
    // children.
    Engine::Destroy(panel);
    Step();
    // Both children are unlinked before either is linked again, and they keep their order in both
    // rounds.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Hidden:unlinked", "Item:unlinked", "Hidden:linked:Window",
                                                   "Item:linked:Window"}))
        << "never hidden on the way";
    EXPECT_EQ(item->ParentView(), window);
    EXPECT_EQ(hidden->ParentView(), window);
    EXPECT_EQ(window->ChildViews(), children);
    EXPECT_TRUE(item->IsVisible());
    EXPECT_FALSE(hidden->IsVisible());

    Journal().clear();
    window->SetEnabled(false);
    // Woken while the window is off, so it does not show yet, but it takes its new place at the
    // end of the window's list. That place decides the order of the two show entries once the
    // window is back.
    hidden->gameObject()->SetActive(true);
    window->SetEnabled(true);
    // Waking up, the hidden one found the window on its own and moved last.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Item:hide", "Item:show", "Hidden:show"}));
}

TEST_F(ViewTreeFixture, HandedOverChildrenShowAsTheyWouldWithoutTheParentThatWent)
{
    struct Case
    {
        const char* name;
        bool windowEnabled;
        bool panelEnabled;
        bool destroyWindow; // else the panel
        bool itemVisible;
    };
    // The item's visibility depends on the parents that remain. In the first case the disabled
    // panel had hidden it, and once handed to the enabled window it shows. In the last case the
    // disabled window goes, so the enabled panel has nothing above it to hide it.
    const Case cases[] = {
        {"a hidden panel goes", true, false, false, true},
        {"under a hidden window", false, true, false, false},
        {"the window goes: the panel becomes a root", true, true, true, true},
        {"a hidden root goes", false, true, true, true},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The previous case destroyed part of its tree, so each one starts from a new tree.
        BuildTree();
        window->SetEnabled(test.windowEnabled);
        panel->SetEnabled(test.panelEnabled);
        // Takes effect within the call, so no frame is stepped before the checks.
        Engine::DestroyImmediate(test.destroyWindow ? window : panel);
        EXPECT_EQ(item->ParentView(), test.destroyWindow ? panel : window);
        // Null in all the cases: the panel has either lost its parent or been destroyed itself.
        EXPECT_EQ(panel->ParentView(), nullptr);
        EXPECT_EQ(item->IsVisible(), test.itemVisible);
    }
}

TEST_F(ViewTreeFixture, AnIdentifierReportsItsViewsShowingAndHiding)
{
    auto identifier = Engine::MakeObject<ViewIdentifier>();
    std::vector<std::string> seen;
    identifier->ShowSignal().AddListener([&seen] { seen.push_back("show"); });
    identifier->HideSignal().AddListener([&seen] { seen.push_back("hide"); });
    identifier->VisibilityChangedSignal().AddListener([&seen](bool visible) { seen.push_back(visible ? "T" : "F"); });

    // The item is already showing, so attaching the identifier alone sends the first "show" and
    // "T".
    item->SetIdentifier(identifier); // learns the current state
    EXPECT_TRUE(identifier->IsVisible());
    item->SetForceHidden(true);
    item->SetForceHidden(false);
    // Attaching, hiding and releasing give one pair each, and the show or hide signal comes before
    // the general one.
    EXPECT_EQ(seen, (std::vector<std::string>{"show", "T", "hide", "F", "show", "T"}));
}

/// Switches a camera with its view.
class CameraEnabler : public Vesk::View::AComponentEnablingViewBehaviour<Engine::Camera>
{
};

TEST_F(ViewTreeFixture, AComponentIsEnabledOnlyWhileItsViewShows)
{
    // The item is a plain view and not a parent view, so the nearest parent view above the holder
    // is the panel.
    auto holder = Engine::GameObject::Create("Light", item->transform());
    auto camera = holder->AddComponent<Engine::Camera>();
    // Added after the camera, which it finds on its own object without being told.
    auto enabler = holder->AddComponent<CameraEnabler>();
    EXPECT_EQ(enabler->Component(), camera);
    EXPECT_TRUE(camera->enabled());
    // Two levels up from the holder, so the change has to pass through the panel to reach the
    // camera.
    window->SetEnabled(false);
    EXPECT_FALSE(camera->enabled());
    window->SetEnabled(true);
    EXPECT_TRUE(camera->enabled());
}

/// Counts its refreshes.
class CountingResponsive : public Vesk::CameraUtils::AResponsiveBehaviour
{
public:
    int refreshes = 0;

protected:
    void Refresh() override { ++refreshes; }
};

/// Records the widescreen states it is told.
class WidescreenView : public Vesk::View::AWidescreenResponsiveBehaviour
{
public:
    // Keeps every call in order, so being told the same state twice would show up.
    std::vector<bool> told;

protected:
    void OnWidescreenChanged(bool isWidescreen) override { told.push_back(isWidescreen); }
};

TEST_F(ViewFixture, ScreenLayoutChangesRefreshResponsiveComponents)
{
    auto object = Engine::GameObject::Create("Layout");
    auto responsive = object->AddComponent<CountingResponsive>();
    auto widescreen = object->AddComponent<WidescreenView>();
    // Adding the component brings the first refresh, before any frame is stepped.
    EXPECT_EQ(responsive->refreshes, 1);
    EXPECT_EQ(widescreen->told, (std::vector<bool>{false})); // a phone held upright
    // Frames without a layout change must not refresh anything.
    Step(2);
    EXPECT_EQ(responsive->refreshes, 1);

    // The ratio is 1536 / 2048 = 0.75, still higher than wide, yet it counts as widescreen. The
    // state therefore does not mean landscape.
    Engine::Screen::SetResolution(1536, 2048); // a tablet
    Step();
    EXPECT_EQ(responsive->refreshes, 2);
    EXPECT_EQ(widescreen->told, (std::vector<bool>{false, true}));

    widescreen->SetForceHidden(true); // hidden views do not listen
    // Resolution and orientation both change before the step, and they bring one refresh together,
    // from 2 to 3.
    Engine::Screen::SetResolution(1080, 1920);
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    Step();
    EXPECT_EQ(responsive->refreshes, 3);
    EXPECT_EQ(widescreen->told, (std::vector<bool>{false, true}));
}

/// A safe area with the bottom 100 pixels kept for a banner.
class BannerSafeArea : public Vesk::CameraUtils::SafeAreaController
{
protected:
    Engine::Rect GetSafeArea() const override
    {
        // Raising the bottom by 100 and cutting the height by 100 leaves the top edge where it
        // was: y 0 with height 1900 becomes y 100 with height 1800.
        Engine::Rect area = SafeAreaController::GetSafeArea();
        return Engine::Rect(area.x(), area.y() + 100.0f, area.width(), area.height() - 100.0f);
    }
};

TEST_F(ViewFixture, TheSafeAreaControllerFitsItsRectangle)
{
    Engine::Screen::SetResolution(1000, 2000);
    Engine::Screen::SetSafeArea(Engine::Rect(0.0f, 0.0f, 1000.0f, 1900.0f));
    auto object = Engine::GameObject::Create("Safe");
    // Added before the controller, which sets the anchors of this rectangle.
    auto rect = object->AddComponent<Engine::RectTransform>();
    object->AddComponent<BannerSafeArea>();
    // Anchors are fractions of the screen size. The reduced area runs from 100 to 1900 of 2000
    // pixels, which gives 0.05 and 0.95.
    EXPECT_EQ(rect->anchorMin(), (Engine::Vector2{0.0f, 0.05f}));
    EXPECT_EQ(rect->anchorMax(), (Engine::Vector2{1.0f, 0.95f}));

    // Now the area begins at 100, so the banner lifts its bottom to 200: 200 / 2000 = 0.1, and the
    // top at 2000 gives 1. The controller picks this up in the next frame.
    Engine::Screen::SetSafeArea(Engine::Rect(0.0f, 100.0f, 1000.0f, 1900.0f));
    Step();
    EXPECT_EQ(rect->anchorMin(), (Engine::Vector2{0.0f, 0.1f}));
    EXPECT_EQ(rect->anchorMax(), (Engine::Vector2{1.0f, 1.0f}));
}

/// An overlay that records the states it is given.
class RecordingOverlay : public Engine::MonoBehaviour, public Vesk::View::Utils::ILoadingOverlay
{
public:
    std::vector<bool> states;

    // An empty list counts as hidden, so the overlay is off until the first state arrives.
    bool CurrentState() const override { return !states.empty() && states.back(); }
    bool IsVisible() const override { return CurrentState(); }
    bool IsFading() const override { return false; }
    Engine::Task<> WaitForEndOfFade() override { return Engine::Task<>::CompletedTask(); }
    Engine::Task<> SetStateAsync(bool newState, bool, bool) override
    {
        // Repeated states are recorded too, so a needless call from the controller would show up
        // in the list.
        states.push_back(newState);
        return Engine::Task<>::CompletedTask();
    }
    // The task is already complete, so nothing is lost by dropping it.
    void SetState(bool newState, bool immediate, bool force) override { SetStateAsync(newState, immediate, force); }
};

TEST_F(ViewFixture, TheLoadingOverlayShowsWhileRequestsAreOpen)
{
    auto object = Engine::GameObject::Create("Overlay");
    // The controller is not handed an overlay; it uses the one on its own object, which is added
    // first.
    auto overlay = object->AddComponent<RecordingOverlay>();
    auto controller = object->AddComponent<Vesk::View::Utils::LoadingOverlayController>();
    // The request count goes 1, 2, 1. Only the step from 0 to 1 switches the overlay on, so a
    // single true is recorded.
    controller->ShowLoadingOverlay();
    controller->ShowLoadingOverlay();
    controller->HideLoadingOverlay();
    EXPECT_EQ(overlay->states, (std::vector<bool>{true}));
    // This brings the count from 1 to 0 and switches the overlay off. The surplus call after it
    // leaves the count at 0 and logs a warning without sending a second false.
    controller->HideLoadingOverlay();
    controller->HideLoadingOverlay(); // one too many: never below nothing
    EXPECT_EQ(controller->RequestCount(), 0);
    EXPECT_EQ(overlay->states, (std::vector<bool>{true, false}));
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning,
                          "[LoadingOverlayController] HideLoadingOverlay - the overlay was not requested"),
              1);
    // Shows why the count must stop at 0: from -1 this request would only bring it back to 0, and
    // the overlay would stay hidden.
    controller->ShowLoadingOverlay();
    EXPECT_EQ(overlay->states, (std::vector<bool>{true, false, true}));
}

} // namespace ViewTreeTests
