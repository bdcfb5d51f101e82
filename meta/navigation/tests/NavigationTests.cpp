/*
 * Runs the navigation bar, its buttons, the view extensions and the top panel against the screen
 * and window managers in a small game of four scenes. The fixture leaves the bar inactive, so a
 * test first activates it if it needs it, then moves with ChangeTo or button presses and steps
 * frames. Results are read from the buttons' selected flags, the active state of the roots, the
 * log, and a journal into which the highlight animations write a mark when they end.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "gameplay/navigation/NavigationScreenDefinition.h"
#include "meta/api/IViewExtensions.h"
#include "meta/navigation/NavigationButton.h"
#include "meta/navigation/NavigationController.h"
#include "meta/navigation/TopPanelController.h"
#include "meta/navigation/ViewExtensions.h"
#include "meta/shop/ShopViews.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "presentation/infobubbles/AInfoBubbleController.h"
#include "presentation/infobubbles/InfoBubbleDefinition.h"
#include "presentation/infobubbles/InfoBubbleManager.h"
#include "progression/unlockables/ARequirement.h"
#include "ui/statecontrols/MultiStatePresetBehaviour.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "ui/testing/PlainToggle.h"
#include "ui/tweens/segments/ITweenSegment.h"
#include "view/screens/BaseScreenController.h"
#include "view/screens/ScreenDefinition.h"
#include "view/screens/ScreenManager.h"
#include "view/views/ParentViewBehaviour.h"
#include "view/testing/CameraCanvas.h"
#include "view/windows/WindowManager.h"

namespace Cogfront::NavigationTests
{
namespace
{

using Engine::GameObject;
using Engine::Ptr;
using Entities::Navigation::NavigationButton;
using Entities::Navigation::NavigationController;
using Entities::View::Window::Scripts::ViewExtensions;
using GameTests::Journal;

// Adds nothing to the base; each scene of the fixture gets one, so that the screen manager has a
// screen to open.
class PlainScreen final : public Vesk::View::BaseScreenController
{
};

using RecordingToggle = Vesk::UI::Testing::PlainToggle;

// A requirement the test turns on and off by hand; it starts unmet, which keeps the talents screen
// locked.
class SwitchedRequirement final : public Vesk::Unlockables::ARequirement
{
public:
    bool Evaluate() override { return value; }
    void Switch(bool to)
    {
        // Stored before the change is announced, so a listener that evaluates the requirement
        // reads the new value.
        value = to;
        DispatchStateChanged();
    }
    bool value = false;
};

// A one-second step that writes its name to the journal when it ends.
class MarkSegment final : public Engine::Object, public Vesk::Tweens::ITweenSegment
{
public:
    explicit MarkSegment(std::string mark) : _mark(std::move(mark)) {}
    void AddToSequence(const Ptr<Engine::Sequence>& sequence) override
    {
        // The interval comes before the callback, so an animation cut off midway leaves no mark.
        sequence->AppendInterval(1.0f);
        // The callback carries its own copy of the mark and does not need the segment to outlive
        // the sequence.
        sequence->AppendCallback([mark = _mark] { Journal().push_back(mark); });
    }
    Ptr<Vesk::Tweens::ITweenSegment> GetCopy() const override { return Engine::MakeObject<MarkSegment>(_mark); }

private:
    std::string _mark;
};

class PlainBubble final : public Vesk::InfoBubbles::AInfoBubbleController<Vesk::InfoBubbles::InfoBubbleDefinition>
{
};

// Menu, shop and a locked talents screen with a button each, and the level screen without one; the screen and window
// managers on a camera canvas, the bar and the view extensions over them.
class NavigationTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        // Each scene is filled with one object that carries its screen. The filler captures only
        // the pointer to the name, which stays valid because string literals live as long as the
        // program.
        for (const char* name : {"MenuScene", "ShopScene", "TalentsScene", "LevelScene"})
            Engine::SceneManager::AddToBuildList(
                name, [name](Engine::Scene&) { GameObject::Create(name)->AddComponent<PlainScreen>(); });
        const auto made = Vesk::View::Testing::CreateCameraCanvas();
        camera = made.Camera;
        canvas = made.Canvas;
        windows = made.Windows;
        screens = GameObject::Create("Screens")->AddComponent<Vesk::View::ScreenManager>();
        EXPECT_TRUE(screens->Load(nullptr).IsCompletedSuccessfully());

        menu = NavigationScreen("menu", "MenuScene");
        shop = NavigationScreen("shop", "ShopScene");
        talents = NavigationScreen("talents", "TalentsScene");
        // Set before Initialize below, so the screen has its lock from the start.
        talents->m_UnlockRequirement = talentsLock;
        for (const auto& screen : {menu, shop, talents})
            screen->Initialize();
        level->SetUniqueID("level");
        level->SetScenePath("LevelScene");

        barObject = GameObject::Create("Bar", canvas->transform());
        // Inactive while it is put together: Awake runs when a test activates it, and by then
        // m_Buttons is filled. Awake on an empty list would attach no tap listeners.
        barObject->SetActive(false);
        barObject->AddComponent<Engine::RectTransform>();
        // A child of the object that carries the controller, so hiding the bar leaves the
        // controller itself active.
        barRoot = GameObject::Create("BarRoot", barObject->transform());
        bar = barObject->AddComponent<NavigationController>();
        bar->m_Root = barRoot;
        bar->m_DefaultScreen = menu;
        for (const auto& screen : {menu, shop, talents})
            buttons.push_back(Button(screen));
        for (const auto& button : buttons)
            bar->m_Buttons.push_back(button);
    }

    void TearDown() override
    {
        // Pairs with Initialize in SetUp and runs before the base fixture takes the game down.
        for (const auto& screen : {menu, shop, talents})
            screen->Terminate();
        GameFixture::TearDown();
    }

    static Ptr<NavigationScreenDefinition> NavigationScreen(const std::string& id, const std::string& scene)
    {
        auto screen = Engine::MakeObject<NavigationScreenDefinition>();
        screen->SetUniqueID(id);
        screen->SetSceneAsset(Engine::AssetReference(scene));
        return screen;
    }

    Ptr<NavigationButton> Button(const Ptr<NavigationScreenDefinition>& screen)
    {
        const auto object = GameObject::Create(screen->ID() + "Button", barRoot->transform());
        object->AddComponent<Engine::RectTransform>()->SetPosition({500.0f, 500.0f, 0.0f});
        const auto button = object->AddComponent<NavigationButton>();
        button->m_ScreenDefinition = screen;
        button->m_Button = object->AddComponent<Engine::Button>();
        const auto locked = object->AddComponent<RecordingToggle>();
        button->m_LockedToggle = locked;
        // The marks name both button and direction, such as "shop:on" and "shop:off", so the
        // journal's order tells which look was reached when.
        button->m_EnableAnim.Segments.push_back(Engine::MakeObject<MarkSegment>(screen->ID() + ":on"));
        button->m_DisableAnim.Segments.push_back(Engine::MakeObject<MarkSegment>(screen->ID() + ":off"));
        return button;
    }

    // Loads the frame's service with the bar and the level's top panel.
    Ptr<ViewExtensions> LoadExtensions()
    {
        const auto object = GameObject::Create("Frame");
        // Kept inactive until the references are set, as with the bar.
        object->SetActive(false);
        auto extensions = object->AddComponent<ViewExtensions>();
        extensions->m_NavigationController = bar;
        extensions->m_ScreensWithNavigation = {menu, shop, talents};
        topPanel = object->AddComponent<RecordingToggle>();
        // Switched on first, so a later check that it is off proves that loading did it.
        topPanel->SetState(true, true);
        extensions->m_LevelTopPanelToggle = topPanel;
        object->SetActive(true);
        EXPECT_TRUE(extensions->Load(nullptr).IsCompletedSuccessfully());
        return extensions;
    }

    // Opens a screen and steps until the change is done, at most ten frames, so a change that
    // hangs fails the test instead of looping forever. It returns void because ASSERT macros need
    // that; a failure leaves only this helper, and the calling test runs on.
    void ChangeTo(const Ptr<Vesk::View::IScreenDefinition>& screen)
    {
        Engine::Task<bool> change = screens->ChangeScreenAsync(screen);
        for (int frame = 0; frame < 10 && !change.IsCompleted(); ++frame)
            Step();
        ASSERT_TRUE(change.IsCompletedSuccessfully() && change.Result());
    }

    // One flag per button in the order menu, shop, talents: {false, true, false} means that only
    // the shop is highlighted.
    std::vector<bool> Highlights() const
    {
        std::vector<bool> selected;
        for (const auto& button : buttons)
            selected.push_back(button->Selected());
        return selected;
    }

    Ptr<Engine::Camera> camera;
    Ptr<Engine::Canvas> canvas;
    Ptr<Vesk::View::WindowManager> windows;
    Ptr<Vesk::View::ScreenManager> screens;
    Ptr<NavigationScreenDefinition> menu, shop, talents;
    Ptr<SwitchedRequirement> talentsLock = Engine::MakeObject<SwitchedRequirement>();
    Ptr<Vesk::View::ScreenDefinition> level = Engine::MakeObject<Vesk::View::ScreenDefinition>();
    Ptr<GameObject> barObject, barRoot;
    Ptr<NavigationController> bar;
    std::vector<Ptr<NavigationButton>> buttons;
    Ptr<RecordingToggle> topPanel;
};

TEST_F(NavigationTest, TheBarShowsOnlyOnItsScreensAndTheLevelPanelStartsHidden)
{
    barObject->SetActive(true);
    // The first round loads on the menu with the bar showing and hides it by opening the level;
    // the second loads on the level with it hidden and shows it by opening the shop. This covers
    // both the state applied at load and the one applied on a change.
    for (const bool startOnLevel : {false, true})
    {
        ChangeTo(startOnLevel ? Ptr<Vesk::View::IScreenDefinition>(level) : menu);
        const auto extensions = LoadExtensions();
        EXPECT_EQ(barRoot->activeSelf(), !startOnLevel);
        EXPECT_FALSE(topPanel->State());
        ChangeTo(startOnLevel ? Ptr<Vesk::View::IScreenDefinition>(shop) : level);
        EXPECT_EQ(barRoot->activeSelf(), startOnLevel);
        // Each round needs a frame of its own; the step lets the destruction take effect before
        // the next one loads.
        Engine::Destroy(extensions->gameObject());
        Step();
    }
    // The interface must leave the registry together with the frame.
    Ptr<IViewExtensions> levelSide;
    EXPECT_FALSE(Vesk::Core::GlobalManager::AGame::TryGetService(levelSide));
}

TEST_F(NavigationTest, TheLevelReachesTheTopPanelThroughItsInterface)
{
    const auto extensions = LoadExtensions();
    Ptr<IViewExtensions> levelSide;
    ASSERT_TRUE(Vesk::Core::GlobalManager::AGame::TryGetService(levelSide));
    // The registered object is a view of the frame, not the frame itself, yet it must hand out the
    // same toggle.
    EXPECT_EQ(levelSide->LevelTopPanelToggle(), topPanel);
}

TEST_F(NavigationTest, AChangeToAScreenWithoutButtonKeepsTheHighlightAndTapsChangeOnlyToOpenScreens)
{
    barObject->SetActive(true);
    ChangeTo(menu);
    EXPECT_EQ(Highlights(), (std::vector<bool>{true, false, false}));

    // No button opens the level, so SetScreen returns early and the menu's highlight stays.
    ChangeTo(level);
    EXPECT_EQ(Highlights(), (std::vector<bool>{true, false, false}));
    ChangeTo(menu);

    std::vector<std::string> clicked;
    Engine::Signal<Ptr<NavigationButton>>::Callback record(
        [&clicked](Ptr<NavigationButton> button) { clicked.push_back(button->ScreenDefinition()->ID()); });
    // Listens beside the bar's own listener, so the taps are recorded whether or not the bar acts
    // on them.
    for (const auto& button : buttons)
        button->ButtonClicked().AddListener(record);
    buttons[0]->m_Button.lock()->Press(); // highlighted already
    buttons[2]->m_Button.lock()->Press(); // locked
    // Longer than the two frames of the delayed highlight, so a change started by mistake would
    // have time to show.
    Step(5);
    EXPECT_EQ(screens->CurrentScreenID(), "menu");
    // Both taps were announced although neither changed the screen: the refusal lies in the
    // controller, not in the button.
    EXPECT_EQ(clicked, (std::vector<std::string>{"menu", "talents"}));

    buttons[1]->m_Button.lock()->Press();
    // Leaves time for the scene change as well as for the highlight that follows it.
    Step(10);
    EXPECT_EQ(screens->CurrentScreenID(), "shop");
    EXPECT_EQ(Highlights(), (std::vector<bool>{false, true, false}));
}

TEST_F(NavigationTest, ALockedTapShowsTheBubbleAtTopMiddleAndAnUnlockClearsTheLockAtOnce)
{
    using namespace Vesk::InfoBubbles;
    const auto bubbles = GameObject::Create("Bubbles")->AddComponent<InfoBubbleManager>();
    bubbles->m_BubblesRoot = GameObject::Create("BubblesRoot", canvas->transform())->transform();
    EXPECT_TRUE(bubbles->Load(nullptr).IsCompletedSuccessfully());
    auto bubble = Engine::MakeObject<InfoBubbleDefinition>();
    bubble->m_Template = Engine::Prefab::FromFiller("Bubble", [](const Ptr<GameObject>& root) {
        root->AddComponent<Engine::RectTransform>()->SetSizeDelta({200.0f, 100.0f});
        const auto controller = root->AddComponent<PlainBubble>();
        controller->m_Pivot = GameObject::Create("Pivot", root->transform())->AddComponent<Engine::RectTransform>();
        controller->m_ArrowStatePresetBehaviour =
            root->AddComponent<Vesk::StateControls::StateChange::MultiStatePresetBehaviour>();
        // The template needs a preset of this name for the state expected below.
        controller->m_ArrowStatePresetBehaviour->StatePresets().emplace_back("TopMiddle");
    });
    buttons[2]->m_LockedInfoBubble = bubble;
    barObject->SetActive(true);
    ChangeTo(menu);
    const auto lockedToggle = buttons[2]->m_LockedToggle.lock();
    EXPECT_TRUE(lockedToggle->State());

    buttons[2]->m_Button.lock()->Press();
    // Checked without stepping a frame: the bubble has to come up within the tap itself.
    ASSERT_EQ(bubbles->BubblePool().size(), 1u);
    EXPECT_TRUE(bubbles->BubblePool().front()->IsVisible());
    EXPECT_EQ(bubbles->BubblePool().front()->m_ArrowStatePresetBehaviour->CurrentState(), "TopMiddle");
    Step(5);
    EXPECT_EQ(screens->CurrentScreenID(), "menu");

    talentsLock->Switch(true);
    // Again no step in between: the requirement's signal has to reach the button's toggle within
    // the call to Switch.
    EXPECT_FALSE(lockedToggle->State());
}

TEST_F(NavigationTest, HighlightingAgainDoesNothingUnlessImmediateWhichJumpsToTheEnd)
{
    barObject->SetActive(true);
    // The screen manager is already loaded, so activating the bar applies the default screen
    // immediately. The marks follow the order of m_Buttons and appear without a step, since an
    // immediate change jumps to the animation's end.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"menu:on", "shop:off", "talents:off"})); // the start, at once
    Journal().clear();
    const auto button = buttons[1];
    button->SetHighlighted(true, false);
    // Enough frames for the one-second interval to run out and write its mark.
    Step(70);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"shop:on"}));

    Journal().clear();
    // Already highlighted and not immediate, so no animation may start and the journal stays
    // empty.
    button->SetHighlighted(true, false);
    Step(70);
    EXPECT_TRUE(Journal().empty());

    button->SetHighlighted(false, false);
    // Comes while the "off" animation has only just begun; it must replace that one and write
    // "shop:on" before any frame passes.
    button->SetHighlighted(true, true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"shop:on"}));
    // An "off" animation still running would end within these frames and add "shop:off".
    Step(70);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"shop:on"})); // the normal look never finished
    EXPECT_TRUE(button->Selected());
}

TEST_F(NavigationTest, ASecondShopPanelIsLoggedAndReplacesTheFirst)
{
    const auto extensions = LoadExtensions();
    // Each panel registers itself when created.
    const auto first = GameObject::Create("Shop1")->AddComponent<ShopPanelController>();
    EXPECT_EQ(extensions->ShopPanelController(), first);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[ViewExtensions] There already is ShopView registered"), 0);
    const auto second = GameObject::Create("Shop2")->AddComponent<ShopPanelController>();
    // The first panel is still alive here, which is what makes the second registration an error;
    // the newer one is kept all the same.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[ViewExtensions] There already is ShopView registered"), 1);
    EXPECT_EQ(extensions->ShopPanelController(), second);
}

TEST_F(NavigationTest, TheTopPanelHidesItsRootAtItsFirstUpdateAndThenFollowsSetVisibility)
{
    using Entities::View::TopPanel::Scripts::TopPanelController;
    const auto panel = GameObject::Create("TopPanel")->AddComponent<TopPanelController>();
    const auto root = GameObject::Create("Root", panel->transform());
    // Set before the first step, because Start hides whatever root it finds then.
    panel->m_Root = root;
    // Still active before the first step, so the hiding seen after it comes from Start.
    EXPECT_TRUE(root->activeSelf());
    Step();
    EXPECT_FALSE(root->activeSelf());
    panel->SetVisibility(true);
    EXPECT_TRUE(root->activeSelf());
}

} // namespace
} // namespace Cogfront::NavigationTests
