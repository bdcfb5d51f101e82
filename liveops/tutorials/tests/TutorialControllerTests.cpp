#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "liveops/tutorials/TutorialEvents.h"
#include "liveops/tutorials/TutorialWaitUntils.h"
#include "liveops/tutorials/tests/TutorialTestSupport.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/events/EventInterfaces.h"
#include "view/views/ViewIdentifier.h"

namespace TutorialControllerTests
{

using namespace Vesk::Tutorials;
using namespace Vesk::Tutorials::Testing;
using Engine::LogLevel;
using Vesk::Core::GlobalManager::AGame;
using Type = TutorialStepType;

// The real button under the overlay: notes the pointer events it is sent.
class PressProbe final : public Engine::MonoBehaviour,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler,
                         public Engine::IPointerClickHandler
{
public:
    void OnPointerDown(Engine::PointerEventData&) override { Events.push_back("down"); }
    void OnPointerUp(Engine::PointerEventData&) override { Events.push_back("up"); }
    void OnPointerClick(Engine::PointerEventData&) override { Events.push_back("click"); }
    std::vector<std::string> Events;
};

class TutorialControllerTest : public TutorialFixture
{
protected:
    Engine::Ptr<TestStep> Skipped(Type type, bool onlyIfPreviousSkipped = false)
    {
        auto step = MakeStep(type);
        step->SetSkipStepIfAnyTrue({std::make_shared<FixedCondition>(true)});
        step->SetSkipOnlyIfPreviousSkipped(onlyIfPreviousSkipped);
        return step;
    }
    Engine::Ptr<TestStep> Tap()
    {
        auto step = MakeStep(Type::TapToContinue);
        return step;
    }
    // Taps the continue button once its delay has passed.
    void TapToContinue()
    {
        Wait(0.15);
        controller->ContinueButton()->Press();
    }
    bool Gone() const { return !Engine::IsAlive(controller); }
};

TEST_F(TutorialControllerTest, ANoneStepEndsInsideItsEntryAndTheNextStepFollowsAfterTheBlockedChange)
{
    (Start(List("intro", {MakeStep(Type::None), Tap()})));
    // Its exit comes before its own entry, the step being over before entry ends.
    EXPECT_EQ(journal, (std::vector<std::string>{"exit 0", "entered 0"}));
    EXPECT_TRUE(controller->IsCurrentStepFinished());
    EXPECT_TRUE(controller->BlockRaycasts());
    Wait(0.1);
    EXPECT_EQ(controller->CurrentStepIndex(), 0);
    EXPECT_TRUE(controller->BlockRaycasts());
    Wait(0.11);
    EXPECT_EQ(controller->CurrentStepIndex(), 1);
    EXPECT_EQ(journal.back(), "entered 1");
}

TEST_F(TutorialControllerTest, TapsCountOnlyAfterTheDelayAndOnlyOncePerStep)
{
    (Start(List("intro", {Tap(), Tap()})));
    controller->ContinueButton()->Press();
    Wait(0.1);
    controller->ContinueButton()->Press();
    EXPECT_EQ(journal, std::vector<std::string>{"entered 0"});
    Wait(0.06);
    EXPECT_TRUE(controller->ContinueButton()->interactable());
    controller->ContinueButton()->Press();
    controller->ContinueButton()->Press();
    controller->InvokeStepFinish();
    EXPECT_EQ(journal, (std::vector<std::string>{"entered 0", "exit 0"}));
}

TEST_F(TutorialControllerTest, AWaitForSecondsStepWaitsRealTimeEvenWhenGameTimeStands)
{
    Engine::Time::SetTimeScale(0.0f);
    auto wait = MakeStep(Type::WaitForSeconds);
    (Start(List("intro", {wait, Tap()})));
    Wait(0.25);
    EXPECT_FALSE(controller->IsCurrentStepFinished());
    Wait(0.06);
    EXPECT_TRUE(controller->IsCurrentStepFinished());
    Wait(0.21);
    EXPECT_EQ(controller->CurrentStepIndex(), 1);
}

TEST_F(TutorialControllerTest, StepsWhoseConditionsHoldArePassedOverUnlessOnlyAfterAPassedOverStep)
{
    struct Case
    {
        const char* name;
        std::vector<Engine::Ptr<TestStep>> steps;
        std::vector<int> entered;
    };
    const std::vector<Case> cases = {
        {"right after the current step it is entered", {Tap(), Skipped(Type::TapToContinue, true), Tap()}, {0, 1}},
        {"after a passed-over step it is passed over",
         {Tap(), Skipped(Type::TapToContinue), Skipped(Type::TapToContinue, true), Tap()},
         {0, 3}},
        {"leading at the start it is passed over", {Skipped(Type::TapToContinue, true), Tap()}, {1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        journal.clear();
        (Start(List("intro", c.steps)));
        if (c.entered.size() > 1)
        {
            TapToContinue();
            Wait(0.21);
        }
        std::vector<std::string> expected;
        for (size_t i = 0; i < c.entered.size(); ++i)
        {
            if (i > 0)
                expected.push_back("exit " + std::to_string(c.entered[i - 1]));
            expected.push_back("entered " + std::to_string(c.entered[i]));
        }
        EXPECT_EQ(journal, expected);
        manager->CancelCurrentTutorial();
        Step();
    }
}

TEST_F(TutorialControllerTest, TheButtonOverlayForwardsItsPressKindToTheTargetAndFollowsIt)
{
    const auto canvas = Engine::GameObject::Create("Screen");
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::Canvas>();
    const auto buttonRect = Rect("Play", canvas);
    const auto probe = buttonRect->gameObject()->AddComponent<PressProbe>();
    struct Case
    {
        TutorialPointerClickEvent kind;
        std::vector<std::string> forwarded;
    };
    for (const Case& c : std::vector<Case>{{TutorialPointerClickEvent::Click, {"click"}},
                                           {TutorialPointerClickEvent::Up, {"up"}},
                                           {TutorialPointerClickEvent::Down, {"down"}}})
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        probe->Events.clear();
        auto click = MakeStep(Type::ClickButton);
        click->SetClickTarget(Reference("PlayButton", buttonRect->gameObject()));
        click->SetClickTargetEvent(c.kind);
        (Start(List("intro", {click, Tap()})));
        const auto overlay = controller->Overlay();
        ASSERT_TRUE(overlay->gameObject()->activeSelf());
        buttonRect->SetAnchoredPosition({120, -40});
        Step();
        EXPECT_EQ(overlay->GetComponent<Engine::RectTransform>()->position(), buttonRect->position());

        Engine::Input::SimulateMouseButton(0, true);
        TutorialPointerEventData pointer(Engine::EventSystem::current());
        overlay->OnPointerDown(pointer);
        overlay->OnPointerUp(pointer);
        overlay->OnPointerClick(pointer);
        EXPECT_EQ(probe->Events, c.forwarded);
        EXPECT_TRUE(controller->IsCurrentStepFinished());
        EXPECT_FALSE(overlay->gameObject()->activeSelf());
        // A press is let go once the pointer is up.
        Engine::Input::SimulateMouseButton(0, false);
        Step(2);
        if (c.kind == TutorialPointerClickEvent::Down)
        {
            EXPECT_EQ(probe->Events, (std::vector<std::string>{"down", "up"}));
        }
        manager->CancelCurrentTutorial();
        Step();
    }
}

TEST_F(TutorialControllerTest, ADragStepEndsOnADropOnItsTarget)
{
    const auto from = Engine::GameObject::Create("Gear");
    const auto to = Engine::GameObject::Create("Slot");
    auto drag = MakeStep(Type::Drag);
    drag->SetDragFrom(Reference("GearRef", from));
    drag->SetDragTo(Reference("SlotRef", to));
    (Start(List("intro", {drag, Tap()})));
    EXPECT_TRUE(controller->Drag()->gameObject()->activeSelf());
    Engine::Ptr<Engine::GameObject> subject;
    ASSERT_TRUE(controller->Drag()->TryGetDragSubject(subject));
    EXPECT_EQ(subject, from);
    controller->Drag()->OnDragFailed().Dispatch();
    EXPECT_FALSE(controller->IsCurrentStepFinished());
    controller->Drag()->OnDragSuccess().Dispatch();
    EXPECT_EQ(journal, (std::vector<std::string>{"entered 0", "exit 0"}));
    EXPECT_FALSE(controller->Drag()->gameObject()->activeSelf());
}

TEST_F(TutorialControllerTest, AClickTargetOfNothingFinishesTheTutorialAndAWaitWithoutConditionWaits)
{
    auto click = MakeStep(Type::ClickButton);
    click->SetClickTarget(Reference("PlayButton", nullptr));
    int finished = 0;
    Start(List("intro", {click, Tap()}), [&finished] { ++finished; });
    EXPECT_TRUE(WasLogged(LogLevel::Exception, "Value of ClickTarget PlayButton is null"));
    EXPECT_TRUE(
        WasLogged(LogLevel::Error,
                  "Tutorial 'intro' step at index '0' failed to start, step will be skipped. Exception follows"));
    EXPECT_EQ(finished, 1);
    Step();
    EXPECT_TRUE(Gone());

    auto wait = MakeStep(Type::WaitUntil, "Shop");
    Start(List("shop", {wait}));
    EXPECT_TRUE(WasLogged(LogLevel::Error,
                          "Step Shop (Wait until NULL) is set to WaitUntil, but there is no wait-until condition "
                          "selected."));
    Wait(1.0);
    EXPECT_FALSE(controller->IsCurrentStepFinished());
}

TEST_F(TutorialControllerTest, SkipRunsManualSkipsOfStepsNotPassedOverAndTheSkipActionsButNoExits)
{
    auto view = Engine::MakeObject<Vesk::View::ViewIdentifier>();
    view->SetVisible(false);
    auto waitShow = Engine::MakeObject<TutorialWaitUntilShow>();
    waitShow->SetViewIdentifier(view);

    auto first = Tap();
    first->SetExecuteOnExit({Note("exit first")});
    first->SetExecuteOnManualSkip({Note("skip first", true), Note("skip first again")});
    auto passed = Skipped(Type::TapToContinue);
    passed->SetExecuteOnManualSkip({Note("skip passed")});
    auto waiting = MakeStep(Type::WaitUntil);
    waiting->SetWaitUntil(waitShow);
    waiting->SetExecuteOnManualSkip({Note("skip waiting")});
    auto list = List("intro", {first, passed, waiting});
    list->SetSkipActions({Note("skip action"), nullptr, Note("skip action failed", true), Note("last skip action")});

    std::vector<std::string> events;
    const Vesk::Core::Events::EventHandler<OnTutorialDeactivate> onDeactivate(
        [&events](OnTutorialDeactivate&) { events.push_back("OnTutorialDeactivate"); });
    AGame::GlobalEventAggregator()->Register(onDeactivate);
    manager->TutorialDeactivated().AddListener(
        Engine::Delegate<void()>([&events] { events.push_back("deactivated"); }));

    (Start(list));
    controller->Skip();
    EXPECT_EQ(journal, (std::vector<std::string>{"entered 0", "exit 0", "skip first again", "skip waiting",
                                                 "skip action", "last skip action"}));
    EXPECT_TRUE(WasLogged(LogLevel::Exception, "skip first failed"));
    EXPECT_TRUE(WasLogged(LogLevel::Exception, "skip action failed"));
    EXPECT_EQ(events, (std::vector<std::string>{"OnTutorialDeactivate", "deactivated"}));
    EXPECT_FALSE(view->ShowSignal().HasListeners());
    AGame::GlobalEventAggregator()->Unregister(onDeactivate);
    manager->TutorialDeactivated().RemoveAllListeners();
    Step();
    EXPECT_TRUE(Gone());
    EXPECT_FALSE(manager->IsTutorialActive());
}

TEST_F(TutorialControllerTest, ASkipOnTheLastStepStillAnnouncesItsExit)
{
    (Start(List("intro", {Tap()})));
    controller->Skip();
    EXPECT_EQ(journal, (std::vector<std::string>{"entered 0", "exit 0"}));
}

TEST_F(TutorialControllerTest, AReadyChainedListStartsOnTheSameControllerAndOldStepRoutinesStayStopped)
{
    // The old step's pending routines (the continue button's delay, an auto-complete) must not reach the new list.
    struct Case
    {
        const char* name;
        Type oldStep;
    };
    for (const Case& c : std::vector<Case>{{"tap to continue", Type::TapToContinue}, {"wait", Type::WaitForSeconds}})
    {
        SCOPED_TRACE(c.name);
        journal.clear();
        auto chained = List("next", {MakeStep(Type::WaitUntil, "hold"), Tap()});
        auto list = List("intro", {MakeStep(c.oldStep)});
        list->SetChainedStepList(true, chained);
        (Start(list));
        const auto first = controller;
        controller->Skip();
        EXPECT_EQ(controller, first);
        EXPECT_EQ(controller->TutorialStepList(), chained);
        Wait(0.5);
        EXPECT_EQ(controller->CurrentStepIndex(), 0);
        EXPECT_FALSE(controller->IsCurrentStepFinished());
        EXPECT_FALSE(controller->ContinueButton()->interactable());
        manager->CancelCurrentTutorial();
        Step();
    }

    auto notReady = List("next", {Tap()});
    notReady->SetEnabled(false);
    auto list = List("intro", {Tap()});
    list->SetChainedStepList(true, notReady);
    Start(list)->Skip();
    Step();
    EXPECT_TRUE(Gone());
}

TEST_F(TutorialControllerTest, AControllerWithoutARequiredPartNamesItsTemplateAndEndsTheTutorial)
{
    struct Case
    {
        const char* part;
        ControllerTemplateParts parts;
    };
    const std::vector<Case> cases = {{"DragHelper", {false, true, true}},
                                     {"ButtonHelper", {true, false, true}},
                                     {"TapToContinueButton", {true, true, false}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.part);
        DropManager();
        StartManager(c.parts);
        int finished = 0;
        Start(List("intro", {Tap()}), [&finished] { ++finished; });
        EXPECT_TRUE(WasLogged(LogLevel::Error, std::string("The tutorial controller 'TutorialController' has no ") +
                                                   c.part + ": the tutorial ends"));
        EXPECT_EQ(finished, 1);
        Step();
        EXPECT_TRUE(Gone());
    }
}

TEST_F(TutorialControllerTest, AListWithEveryStepDoneFinishesAtOnceAndALoopOfSuchListsEnds)
{
    int finished = 0;
    (Start(List("intro", {Skipped(Type::TapToContinue), Skipped(Type::ClickButton)}), [&finished] { ++finished; }));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_TRUE(Gone());

    auto a = List("a", {Skipped(Type::TapToContinue)});
    auto b = List("b", {Skipped(Type::TapToContinue)});
    a->SetChainedStepList(true, b);
    b->SetChainedStepList(true, a);
    Start(a);
    EXPECT_TRUE(WasLogged(LogLevel::Error, "The chained step lists loop back to 'a' with every step done"));
    Step();
    EXPECT_TRUE(Gone());
    b->SetChainedStepList(false, nullptr); // the two lists hold each other
}

} // namespace TutorialControllerTests
