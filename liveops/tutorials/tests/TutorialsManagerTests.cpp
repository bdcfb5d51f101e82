/*
 * Tests how the tutorials manager starts, refuses, cancels and skips tutorials, and how triggers,
 * flags and conditions work with it. The shared test support supplies the manager and windows,
 * builders for lists, steps and flags, and helpers that drop the manager or begin a new run.
 * Starting from a trigger and ending a tutorial both take until a later point in the frame cycle,
 * so the tests call Step before they look at the result.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/tutorials/TutorialConditions.h"
#include "liveops/tutorials/TutorialStartTriggers.h"
#include "liveops/tutorials/tests/TutorialTestSupport.h"

namespace TutorialsManagerTests
{

using namespace Vesk::Tutorials;
using namespace Vesk::Tutorials::Testing;
using Engine::LogLevel;
using Type = TutorialStepType;
using Rule = Vesk::Conditions::ComparisonActivationRule;

class TutorialsManagerTest : public TutorialFixture
{
};

TEST_F(TutorialsManagerTest, OnlyTheReadyStartChecksReadinessAndOneTutorialRunsAtATime)
{
    auto disabled = List("disabled", {MakeStep(Type::TapToContinue)});
    disabled->SetEnabled(false);
    // Being disabled counts only in the IfReady variant: the same list is refused here and
    // accepted by TryStartTutorial just below.
    EXPECT_FALSE(manager->TryStartTutorialIfReady(disabled, {}));
    EXPECT_FALSE(manager->IsTutorialActive());
    EXPECT_TRUE(manager->TryStartTutorial(disabled, {}));
    EXPECT_TRUE(manager->IsTutorialActive());
    EXPECT_EQ(manager->TutorialInstance()->transform()->parent(), windows->TopUI());

    auto other = List("other", {MakeStep(Type::TapToContinue)});
    EXPECT_FALSE(manager->TryStartTutorial(other, {}));
    manager->CancelCurrentTutorial();
    // Gone only at the end of the frame.
    EXPECT_FALSE(manager->TryStartTutorial(other, {}));
    Step();
    EXPECT_FALSE(manager->IsTutorialActive());
    EXPECT_TRUE(manager->TryStartTutorialIfReady(other, {}));
    EXPECT_FALSE(manager->TryStartTutorial(nullptr, {}));
}

TEST_F(TutorialsManagerTest, AStartConditionThatIsMissingOrFailsKeepsTheListFromStarting)
{
    auto list = List("intro", {MakeStep(Type::TapToContinue)});
    // The passing condition lets evaluation go on to the null entry, which is logged by list name
    // and counts as failed.
    list->SetStartConditions({std::make_shared<FixedCondition>(true), nullptr});
    EXPECT_FALSE(list->IsReadyToStart());
    EXPECT_TRUE(WasLogged(LogLevel::Error, "Tutorial step => intro start condition null!"));
    list->SetStartConditions({std::make_shared<FixedCondition>(false), nullptr});
    EXPECT_FALSE(list->IsReadyToStart());
    list->SetStartConditions({std::make_shared<FixedCondition>(true)});
    EXPECT_TRUE(list->IsReadyToStart());
}

TEST_F(TutorialsManagerTest, SkippingAllWithNoTutorialRunningMarksEveryFlagCompleted)
{
    Flag("intro");
    Flag("shop");
    // The condition holds no reference to the manager or the flags, yet its answer has to follow
    // the manager's before and after the skip.
    auto uncompleted = Engine::MakeObject<HasUncompletedTutorialsCondition>();
    EXPECT_TRUE(uncompleted->Evaluate());
    manager->SkipAllTutorials();
    EXPECT_FALSE(manager->HasAnyUncompletedTutorials());
    EXPECT_FALSE(uncompleted->Evaluate());
    EXPECT_FALSE(manager->IsTutorialActive());
    // The same call works in both directions: passing false makes the flags count as uncompleted
    // again.
    manager->SetAllTutorialFlagsCompleted(false);
    EXPECT_TRUE(manager->HasAnyUncompletedTutorials());
}

TEST_F(TutorialsManagerTest, AShowTriggerStartsItsTutorialAFrameLaterWithItsReferencesAssigned)
{
    const auto screen = Engine::GameObject::Create("Screen");
    screen->AddComponent<Engine::RectTransform>();
    screen->AddComponent<Engine::Canvas>();
    const auto play = Rect("Play", screen)->gameObject();
    // The reference starts without an object, so finding the play button in it later proves that
    // the trigger filled it in.
    auto reference = Reference("PlayButton", nullptr);
    auto click = MakeStep(Type::ClickButton);
    click->SetClickTarget(reference);
    auto preset = List("intro", {click});

    const auto view = Engine::GameObject::Create("View", screen->transform());
    // The view is made inactive before the trigger is added, so that its first show comes only
    // after the preset and the references are set.
    view->SetActive(false);
    auto trigger = view->AddComponent<TriggerTutorialOnShow>();
    trigger->SetTutorialPreset(preset);
    trigger->SetReferencedObjects({{reference, play}});
    view->SetActive(true);
    EXPECT_FALSE(manager->IsTutorialActive());
    Step();
    ASSERT_TRUE(manager->IsTutorialActive());
    EXPECT_EQ(reference->GetValue(), play);
    EXPECT_TRUE(
        std::dynamic_pointer_cast<TestController>(manager->TutorialInstance())->Overlay()->gameObject()->activeSelf());
}

TEST_F(TutorialsManagerTest, AMarkedFlagIsCompletedAfterARestartAndAMissingFlagIsReported)
{
    auto flag = Flag("intro");
    auto isCompleted = Engine::MakeObject<IsTutorialFlagCompleted>();
    isCompleted->SetFlag(flag);
    EXPECT_FALSE(isCompleted->Evaluate());
    auto mark = Engine::MakeObject<MarkTutorialFlagCompleted>();
    mark->SetFlag(flag);
    auto list = List("intro", {MakeStep(Type::None)});
    // The mark is an action run on entering the step, so starting the list is enough to complete
    // the flag, before a frame is stepped.
    std::static_pointer_cast<TestStep>(list->StepAt(0))->SetExecuteOnEnter({mark});
    Start(list);
    EXPECT_TRUE(flag->IsCompleted());
    EXPECT_TRUE(isCompleted->Evaluate());
    Step();

    // Imitates a restart: the manager goes first, then a new run begins, and the windows return
    // before the manager because tutorials are placed under the windows' top UI.
    DropManager();
    NextRun();
    StartWindows();
    StartManager();
    EXPECT_TRUE(flag->IsCompleted());

    auto unnamed = Engine::MakeObject<TutorialFlag>();
    // A null flag and a flag without a name are treated alike, as missing. The log is cleared
    // before each half, so the action's message cannot satisfy the check on the condition.
    for (const auto& missing : {Engine::Ptr<TutorialFlag>(), unnamed})
    {
        log().Clear();
        auto action = Engine::MakeObject<MarkTutorialFlagCompleted>();
        action->SetFlag(missing);
        action->Execute();
        EXPECT_TRUE(WasLogged(LogLevel::Error, "Missing tutorial flag!"));
        log().Clear();
        auto condition = Engine::MakeObject<IsTutorialFlagCompleted>();
        condition->SetFlag(missing);
        EXPECT_FALSE(condition->Evaluate());
        EXPECT_TRUE(WasLogged(LogLevel::Error, "Missing tutorial flag!"));
    }
}

TEST_F(TutorialsManagerTest, AComparisonWithoutASourceComparesZeroAndTheServiceConditionsAnswerWithoutIt)
{
    struct Case
    {
        Rule rule;
        int activation;
        bool holds;
    };
    auto condition = Engine::MakeObject<TutorialCondition>();
    // With no source the compared value is 0, so LessThan 1 holds because 0 < 1, GreaterThan -1
    // holds because 0 > -1, and NotEqualsTo 0 fails.
    for (const Case& c : std::vector<Case>{{Rule::EqualsTo, 0, true},
                                           {Rule::EqualsTo, 1, false},
                                           {Rule::LessThan, 1, true},
                                           {Rule::GreaterThan, -1, true},
                                           {Rule::NotEqualsTo, 0, false}})
    {
        condition->SetActivationRule(c.rule);
        condition->SetActivationVal(c.activation);
        EXPECT_EQ(condition->Evaluate(), c.holds) << static_cast<int>(c.rule) << " " << c.activation;
    }
    EXPECT_EQ(condition->CurrentValue(), 0);

    auto active = Engine::MakeObject<IsTutorialActiveCondition>();
    EXPECT_FALSE(active->Evaluate());
    Start(List("intro", {MakeStep(Type::TapToContinue)}));
    EXPECT_TRUE(active->Evaluate());
    // With the manager gone, the condition and the flag must both answer false instead of failing.
    DropManager();
    EXPECT_FALSE(active->Evaluate());
    auto flag = Flag("intro");
    EXPECT_FALSE(flag->IsCompleted());
}

} // namespace TutorialsManagerTests
