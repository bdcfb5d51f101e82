/*
 * Checks what the running controller does on entering, leaving and finishing steps, and in which
 * order. Event handlers and enter actions write down what they see at the moment they are called,
 * and the tests compare these records as a whole, so a changed order fails as well as a wrong
 * value. Time is moved by frames and by the clock, which makes durations and the corner frame's
 * fade exact.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "liveops/tutorials/ATutorialAction.h"
#include "meta/tutorials/TutorialEvents.h"
#include "meta/tutorials/tests/GameTutorialTestSupport.h"
#include "platform/scene/Transform.h"
#include "presentation/localization/LocalizedString.h"

namespace Cogfront::TutorialControllerTests
{
namespace
{

using namespace GameTutorialTesting;
using Vesk::Core::Events::EventHandler;
using Vesk::Core::GlobalManager::AGame;
using Type = Vesk::Tutorials::TutorialStepType;

/// Runs a callback as a step's enter action.
class CallAction final : public Vesk::Tutorials::ATutorialAction
{
public:
    // Takes any callable, so a step can run test code at the very moment its enter actions are
    // executed.
    explicit CallAction(std::function<void()> call) : _call(std::move(call)) {}
    void Execute() override { _call(); }

private:
    std::function<void()> _call;
};

class TutorialControllerTest : public GameTutorialFixture
{
protected:
    /// "<bubble's parent> <spotlight's feather>", as seen now.
    std::string Seen() const
    {
        // Uses Part and not `controller`, because this also runs from inside Start. std::to_string
        // writes a float with six decimals, so a feather of 7 appears as "7.000000".
        const auto bubble = Part<Vesk::Tutorials::TutorialBubbleController>()->transform();
        return bubble->parent()->gameObject()->Name() + " " +
               std::to_string(Part<Vesk::Tutorials::TutorialSpotlightController>()->Feather());
    }
    Engine::Ptr<TutorialStep> Spotlit(const Engine::Ptr<ManualWait>& wait, BubblePosition position)
    {
        auto step = WaitingStep(wait);
        step->SetOverlayType(Vesk::Tutorials::TutorialOverlayType::Spotlight);
        step->SetBubblePosition(position);
        step->SetShowBubble(true);
        step->SetBubbleTextLocalized(std::make_shared<Vesk::Localization::LocalizedString>("Tutorial/Drag"));
        // The action holds `this` and writes into the journal, so the step must not be entered
        // once the fixture is gone.
        step->SetExecuteOnEnter({std::make_shared<CallAction>([this] { journal.push_back("enter " + Seen()); })});
        return step;
    }

    // Filled by event handlers and enter actions alike, so its order is the order of the calls.
    std::vector<std::string> journal;
};

TEST_F(TutorialControllerTest, AStepIsReportedThenItsBubblePlacedThenTheSpotlightSoftenedThenEntered)
{
    const auto firstWait = Engine::MakeObject<ManualWait>();
    auto first = Spotlit(firstWait, BubblePosition::TopLeft);
    first->SetOverriddenSpotlightFeather(true, 0.5f);
    // Nobody completes this wait: the test ends while the second step is still on. BotRight has no
    // anchor in the template.
    auto second = Spotlit(Engine::MakeObject<ManualWait>(), BubblePosition::BotRight);
    auto list = List("intro", {first, second});
    // The event comes before the bubble and the spotlight change, so it sees what the step before
    // left behind. For step 1 that is still "TopLeft 0.500000", and the enter action then sees
    // "Default 2.000000".
    const EventHandler<TutorialStepEnteredEvent> onEntered([this, list](TutorialStepEnteredEvent& entered) {
        EXPECT_EQ(entered.StepList, list);
        journal.push_back("event " + std::to_string(entered.StepIndex) + " " + Seen());
    });
    // Registered before Start, because the first step's event is raised inside that call.
    AGame::GlobalEventAggregator()->Register(onEntered);

    Start(list);
    const auto bubble = Part<Vesk::Tutorials::TutorialBubbleController>()->transform();
    // The template put the bubble at (5, 6, 0) with scale 2, so one and zero here come from moving
    // it under its anchor.
    EXPECT_EQ(bubble->localScale(), Engine::Vector3::one());
    EXPECT_EQ(bubble->localPosition(), Engine::Vector3::zero());
    firstWait->Complete();
    Step(64);
    // The aggregator is global while the handler is a local of this test, so it has to be taken
    // out before the test returns.
    AGame::GlobalEventAggregator()->Unregister(onEntered);

    // A position without its own anchor goes under the default one; without an override the feather is 2.
    EXPECT_EQ(journal, (std::vector<std::string>{"event 0 Start 7.000000", "enter TopLeft 0.500000",
                                                 "event 1 TopLeft 0.500000", "enter Default 2.000000"}));
}

TEST_F(TutorialControllerTest, EachChainedListReportsItsCompletionWithItsOwnDuration)
{
    const auto firstWait = Engine::MakeObject<ManualWait>();
    const auto secondWait = Engine::MakeObject<ManualWait>();
    // The first step waits for nothing and passes by itself; the second holds the list until
    // `firstWait` completes.
    auto first = List("first", {MakeStep(Type::None), WaitingStep(firstWait)});
    auto second = List("second", {WaitingStep(secondWait)});
    first->SetChainedStepList(true, second);
    std::vector<std::string> completed;
    const EventHandler<TutorialCompletedEvent> onCompleted([&completed](TutorialCompletedEvent& event) {
        completed.push_back(event.StepList->Name() + " " + std::to_string(event.StepIndex) + " " +
                            std::to_string(static_cast<int>(event.Duration)));
    });
    AGame::GlobalEventAggregator()->Register(onCompleted);

    Start(first);
    // These 64 frames count as 1000 ms, 15.625 ms each; with the 1500 ms below the first list
    // lasts 2500 ms.
    Step(64);
    clock().AdvanceMilliseconds(1500);
    firstWait->Complete();
    // No frame is stepped after the first wait completes, so the first list must report and the
    // second must start within Complete. Otherwise these 250 ms would be counted for the first
    // list.
    clock().AdvanceMilliseconds(250);
    secondWait->Complete();
    Step(64);
    AGame::GlobalEventAggregator()->Unregister(onCompleted);

    // Measured from each list's start: 64 frames and 1.5 s for the first, 0.25 s for the second; the index is where
    // the list stood when it finished, past its last step.
    EXPECT_EQ(completed, (std::vector<std::string>{"first 2 2500", "second 1 250"}));
    EXPECT_FALSE(manager->IsTutorialActive());
}

TEST_F(TutorialControllerTest, TheCornerFrameFitsItsPiecesToTheTargetAndShowsOnlyWhereTheStepAsksForIt)
{
    struct Case
    {
        TargetHighlightType type;
        bool highlight;
        bool shown;
    };
    // The frame needs both the corner type and the flag; the second and third case each take one
    // of them away.
    for (const Case& c :
         {Case{TargetHighlightType::RectangularCorners, true, true}, Case{TargetHighlightType::None, true, false},
          Case{TargetHighlightType::RectangularCorners, false, false}})
    {
        // Names the case in a failure message: the tens are the type and the units the flag, so
        // None (1) with the flag on reads 11.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.highlight));
        const auto wait = Engine::MakeObject<ManualWait>();
        auto step = WaitingStep(wait);
        step->SetTargetHighlightType(c.type);
        step->SetHighlightCorners(c.highlight);
        Start(List("corners", {step}));
        const auto corners = Part<TutorialHighlightCornersController>();
        const auto group = corners->GetComponent<Engine::CanvasGroup>();
        // One second of frames lets the fade finish, so alpha can be compared with exactly 1.
        Step(64);

        EXPECT_EQ(corners->transform()->localScale(), c.shown ? Engine::Vector3::one() : Engine::Vector3::zero());
        EXPECT_EQ(group->alpha(), c.shown ? 1.0f : 0.0f);
        // The arrow toggle must follow the frame in all three cases.
        EXPECT_EQ(Part<Cogfront::StateOnlyToggle>()->State(), c.shown);
        for (const auto& piece : corners->GetComponentsInChildren<Engine::RectTransform>())
        {
            // The search also returns the frame's own transform, which is stretched over the
            // target and is not a piece.
            if (piece == corners->transform())
                continue;
            // The target is 120 × 30, and shown pieces grow from 10 to 30, its height. A frame
            // that stays hidden leaves them at 10.
            EXPECT_EQ(piece->sizeDelta(), c.shown ? Engine::Vector2(30.0f, 30.0f) : Engine::Vector2(10.0f, 10.0f));
        }

        // Leaving the step hides the frame at once.
        wait->Complete();
        // No frame is stepped between Complete and these checks, so the frame has to vanish
        // without fading out.
        EXPECT_EQ(corners->transform()->localScale(), Engine::Vector3::zero());
        EXPECT_EQ(group->alpha(), 0.0f);
        Step(64);
        // The tutorial must be over before the next case starts its own list on the same service.
        EXPECT_FALSE(manager->IsTutorialActive());
    }
}

} // namespace
} // namespace Cogfront::TutorialControllerTests
