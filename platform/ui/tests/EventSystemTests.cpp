/*
 * Injects mouse and touch input into a canvas scene and checks which objects receive enter, press,
 * click, drag and selection events, and in what order. A typical test builds widgets, calls
 * Step(1) so that the canvas is in place, injects input at screen points around kCentre, and then
 * reads a click counter, a probe's log or the event system's selected object. The probes are
 * components that write to their own vector when an event arrives, so the order of the entries is
 * the order of delivery. Input given through the Input::Simulate calls needs a Step after it
 * before its effect can be checked.
 */
#include "platform/input/Input.h"
#include "platform/ui/tests/CanvasSceneTest.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/RectTransform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/PointerEventData.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace EventSystemTestsHelpers
{

// Records how its object loses the selection.
class DeselectProbe final : public MonoBehaviour, public ISelectHandler, public IDeselectHandler
{
public:
    void OnSelect(BaseEventData& eventData) override
    {
        (void)eventData;
        ++selects;
    }
    void OnDeselect(BaseEventData& eventData) override
    {
        // The cause is read from the type of the event: a deselection through a click arrives as a
        // PointerEventData, one made by SetSelectedGameObject(nullptr) does not. The cast is to a
        // pointer type, so a mismatch gives nullptr and the entry "code" rather than an exception.
        causes.push_back(dynamic_cast<PointerEventData*>(&eventData) != nullptr ? "pointer" : "code");
    }
    int selects = 0;
    std::vector<std::string> causes;
};

// Logs the pointer events its object gets, by name.
class PointerProbe final : public MonoBehaviour,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler
{
public:
    // The entries end with Name(), so an expected list such as "enter Back", "exit Back" also
    // shows which object the handler ran on.
    void OnPointerEnter(PointerEventData&) override { log.push_back("enter " + Name()); }
    void OnPointerExit(PointerEventData&) override { log.push_back("exit " + Name()); }
    void OnPointerDown(PointerEventData&) override { log.push_back("down " + Name()); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up " + Name()); }
    void OnPointerClick(PointerEventData&) override { log.push_back("click " + Name()); }
    std::vector<std::string> log;
};

// Logs the drag events its object gets.
class DragProbe final : public MonoBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler
{
public:
    void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    // The movement is written into the entry, so a test can check how far the pointer went in that
    // call, as in "drag (20.00, 0.00)".
    void OnDrag(PointerEventData& eventData) override { log.push_back("drag " + eventData.delta().ToString()); }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
    std::vector<std::string> log;
};

using EventSystemTest = UiTestsSupport::CanvasSceneTest;

} // namespace EventSystemTestsHelpers

using namespace EventSystemTestsHelpers;

TEST_F(EventSystemTest, InjectedClickCallsTheButtonListenersOnce)
{
    auto button = MakeWidget("Button", {200, 100})->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener(Signal<>::Callback([&] { ++clicks; }));
    Step(1); // the canvas is placed over the screen

    Click(kCentre);
    EXPECT_EQ(clicks, 1);
    // The button is 200 wide and centred, so it ends 100 from the centre. An offset of 150 is 50
    // past its edge, and the count has to stay at 1.
    Click({kCentre.x + 150, kCentre.y}); // beside the button
    EXPECT_EQ(clicks, 1);

    Input::SimulateTouchBegin(3, kCentre); // a tap put down and lifted between two frames
    // Both touch calls come before the one Step, so the begin and the end must be handled in the
    // same frame. If such a short tap were dropped, the count would stay at 1.
    Input::SimulateTouchEnd(3);
    Step(1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, UnusableSelectableGetsNoClick)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // they get the button and its panel as arguments.
        void (*arrange)(Button& button, GameObject& panel);
        Selectable::SelectionState state;
    };
    using State = Selectable::SelectionState;
    // The click count is 0 in all cases, so the expected state is what tells them apart. Turning
    // interaction off, on the button or through a group, gives Disabled. Blocking no rays or
    // disabling the component stops the click too, but the state still reads Normal.
    const Case cases[] = {
        {"not interactable", [](Button& button, GameObject&) { button.SetInteractable(false); }, State::Disabled},
        {"group above not interactable",
         [](Button&, GameObject& panel) { panel.AddComponent<CanvasGroup>()->SetInteractable(false); },
         State::Disabled},
        {"group on it not interactable",
         [](Button& button, GameObject&) { button.gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false); },
         State::Disabled},
        {"group above blocks no rays",
         [](Button&, GameObject& panel) { panel.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         State::Normal},
        {"disabled", [](Button& button, GameObject&) { button.SetEnabled(false); }, State::Normal},
    };
    for (const Case& c : cases)
    {
        auto panel = GameObject::Create("Panel", canvasRect)->AddComponent<RectTransform>();
        auto button = MakeWidget("Button", {200, 100}, {}, panel)->AddComponent<Button>();
        int clicks = 0;
        button->onClick().AddListener(Signal<>::Callback([&] { ++clicks; }));
        c.arrange(*button, *panel->gameObject());
        Step(1);

        Click(kCentre);

        EXPECT_EQ(clicks, 0) << c.name;
        EXPECT_EQ(button->currentSelectionState(), c.state) << c.name;
        // The cases put their buttons at the same place. Removing the panel takes its button with
        // it, so the next click at kCentre can't meet a leftover from the case before.
        DestroyImmediate(panel->gameObject());
    }
}

TEST_F(EventSystemTest, GroupThatLetsInteractionBackRestoresTheClick)
{
    auto group = canvasRect->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    auto button = MakeWidget("Button", {200, 100})->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener(Signal<>::Callback([&] { ++clicks; }));
    // Ignoring parent groups frees this group from those above it, not from its own setting:
    // interactable is still false, so the first click counts 0. Turning it on gives 1 with the
    // same button and listener.
    group->SetIgnoreParentGroups(true);
    Step(1);
    Click(kCentre);
    EXPECT_EQ(clicks, 0);

    group->SetInteractable(true);
    Click(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DeselectCarriesItsCause)
{
    // The probe is 100 wide and sits 300 to the side, so it covers 250 to 350 from the centre and
    // a click at kCentre misses it.
    auto probeObject = MakeWidget("Probe", {100, 100}, {300, 0});
    auto probe = probeObject->AddComponent<DeselectProbe>();
    auto eventSystem = EventSystem::current();
    Step(1);

    eventSystem->SetSelectedGameObject(probeObject);
    Click(kCentre); // nothing that takes the selection is there
    // The click has just cleared the selection, so the probe must be selected again before code
    // can deselect it. This gives the second OnSelect, and the nullptr call after it gives the
    // second cause.
    eventSystem->SetSelectedGameObject(probeObject);
    eventSystem->SetSelectedGameObject(nullptr);

    EXPECT_EQ(probe->selects, 2);
    EXPECT_THAT(probe->causes, testing::ElementsAre("pointer", "code"));
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, PressOnAButtonSelectsItAndAClickElsewhereDeselects)
{
    auto button = MakeWidget("Button", {200, 100})->AddComponent<Button>();
    Step(1);

    Click(kCentre);
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), button->gameObject());
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);

    // The selection outlasts the release of the first click. A click beside the button has to
    // clear both the event system's selection and the button's own state.
    Click({100, 100});
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
}

TEST_F(EventSystemTest, PointerEventsReachTheTopmostObjectAndItsParents)
{
    auto back = MakeWidget("Back", {400, 400});
    auto backProbe = back->AddComponent<PointerProbe>();
    // Front reaches 50 from the centre and Back reaches 200, so a point 150 to the side lies over
    // Back alone, while the centre lies over both.
    auto front = MakeWidget("Front", {100, 100}, {}, std::dynamic_pointer_cast<RectTransform>(back->transform()));
    auto frontProbe = front->AddComponent<PointerProbe>();
    Step(1);

    Input::SimulateMousePosition({kCentre.x + 150, kCentre.y}); // over the back only
    Step(1);
    Input::SimulateMousePosition(kCentre); // over the front, which is a child of the back
    Step(1);
    Click(kCentre);
    Input::SimulateMousePosition({10, 10});
    Step(1);

    // Moving onto the child does not count as leaving the parent: Back gets one enter at the first
    // position and one exit when the pointer leaves both. Press, release and click stop at Front,
    // which handles them itself, so Back logs none of them.
    EXPECT_THAT(backProbe->log, testing::ElementsAre("enter Back", "exit Back"));
    EXPECT_THAT(frontProbe->log,
                testing::ElementsAre("enter Front", "down Front", "up Front", "click Front", "exit Front"));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, DragPastTheThresholdTakesThePointerFromTheClick)
{
    auto list = MakeWidget("List", {400, 400});
    // The list handles drags and the item in it handles presses, so one press has to serve two
    // objects: the click belongs to the item, while the drag goes to its parent.
    auto drags = list->AddComponent<DragProbe>();
    auto item = MakeWidget("Item", {100, 100}, {}, std::dynamic_pointer_cast<RectTransform>(list->transform()));
    auto presses = item->AddComponent<PointerProbe>();
    Step(1);

    Press(kCentre);
    Input::SimulateMousePosition({kCentre.x + 5, kCentre.y}); // within the threshold of 10
    Step(1);
    Input::SimulateMousePosition({kCentre.x + 25, kCentre.y});
    Step(1);
    Release();

    // No "click Item" follows the release, since the drag has taken the press over. There is no
    // exit either: the pointer ends 25 from the centre, still inside the item's half width of 50.
    EXPECT_THAT(presses->log, testing::ElementsAre("enter Item", "down Item", "up Item"));
    // The first move, by 5, logs nothing. The second goes from 5 to 25 and logs both begin and a
    // drag of 20, so the delta is counted from the previous position and not from the press.
    EXPECT_THAT(drags->log, testing::ElementsAre("begin", "drag (20.00, 0.00)", "end"));
}

TEST_F(EventSystemTest, HandlerThatDestroysItsObjectEndsThePressCleanly)
{
    auto button = MakeWidget("Button", {200, 100})->AddComponent<Button>();
    // This Ptr keeps the C++ object reachable after DestroyImmediate, so IsAlive() can still be
    // asked. The listener holds a Weak instead, because a Ptr in it would let the object keep
    // itself alive through its own button.
    Ptr<GameObject> object = button->gameObject();
    Weak<GameObject> weakObject = object;
    button->onClick().AddListener(Signal<>::Callback([weakObject] { DestroyImmediate(weakObject.lock()); }));
    Step(1);

    Click(kCentre);
    // The second click falls where the button was. It has to find nothing there and must not use
    // the destroyed target of the first press.
    Click(kCentre);

    EXPECT_FALSE(object->IsAlive());
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, HandlerThatTurnsTheEventSystemOffEndsThePressCleanly)
{
    auto button = MakeWidget("Button", {200, 100})->AddComponent<Button>();
    Ptr<EventSystem> eventSystem = EventSystem::current();
    int clicks = 0;
    Weak<EventSystem> weakSystem = eventSystem;
    button->onClick().AddListener(Signal<>::Callback([&clicks, weakSystem] {
        ++clicks;
        // The system is switched off while it is still delivering the click that runs this
        // listener, so the rest of the press is handled on an inactive object. The local
        // eventSystem keeps it alive, which is why lock() can be used directly.
        weakSystem.lock()->gameObject()->SetActive(false);
    }));
    Step(1);

    Click(kCentre); // the mouse
    // The listener leaves the system off, so it is turned on again before the next input. The
    // mouse, a touch and the mouse again add one click each, which shows that no broken-off press
    // blocks the next.
    eventSystem->gameObject()->SetActive(true);
    Input::SimulateTouchBegin(1, kCentre);
    Input::SimulateTouchEnd(1);
    Step(1);
    eventSystem->gameObject()->SetActive(true);
    Click(kCentre);

    EXPECT_EQ(clicks, 3);
}

TEST_F(EventSystemTest, AGraphicRaycasterReportsOnlyTheGraphicsOfItsOwnCanvasTopmostFirst)
{
    auto back = MakeWidget("Back", {400, 400});
    // Front is made after Back under the same parent, so it is drawn over it and has to come first
    // in the results.
    auto front = MakeWidget("Front", {100, 100});
    auto otherCanvas = GameObject::Create("Other")->AddComponent<RectTransform>();
    otherCanvas->gameObject()->AddComponent<Canvas>()->SetSortingOrder(5);
    auto other = MakeWidget("OtherWidget", {100, 100}, {}, otherCanvas);
    auto raycaster = canvasRect->gameObject()->AddComponent<GraphicRaycaster>();
    Step(1);

    std::vector<RaycastResult> results;
    raycaster->Raycast(kCentre, results);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].gameObject.lock(), front);
    EXPECT_EQ(results[1].gameObject.lock(), back);

    std::vector<RaycastResult> all;
    // All three widgets cover kCentre. Sorting order 5 puts the other canvas's widget ahead of the
    // two that the raycaster above reported.
    EventSystem::current()->RaycastAll(kCentre, all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject.lock(), other); // the event system still sees every canvas, by sorting order

    // Without a canvas beside it, it reports nothing.
    results.clear();
    GameObject::Create("Loose")->AddComponent<GraphicRaycaster>()->Raycast(kCentre, results);
    EXPECT_TRUE(results.empty());
}
