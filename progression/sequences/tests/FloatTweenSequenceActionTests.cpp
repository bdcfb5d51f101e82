/*
 * Follows a float action through the fixture's `value`, with durations given in updates. The
 * update in which an action begins only writes its start value, so a duration of 4 needs `Step(1 +
 * 4)` to finish. The cases cover easing, retargeting, restarting in place and ending early.
 */
#include <limits>

#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "progression/sequences/tests/SequenceTestSupport.h"
#include "utils/eases/EaseExtensions.h"

namespace SequenceTests::FloatTweenSequenceActionTests
{

using FloatTweenSequenceActionTest = SequencerFixture;

TEST_F(FloatTweenSequenceActionTest, ReachesItsTargetAfterItsDurationAlongItsEase)
{
    for (Engine::Ease ease : {Engine::Ease::Linear, Engine::Ease::OutQuad, Engine::Ease::InOutBack})
    {
        SCOPED_TRACE(static_cast<int>(ease));
        value = 2.0f;
        auto action = FloatAction(6.0f, 8, ease);
        NoteCompletions(*action, "float");
        // With a delay of two updates, the first still waits and the second both ends the delay
        // and starts the play.
        action->SetDelay(Frames(2));
        sequencer->AddSingleImmediate(action);
        Step(1);
        EXPECT_FALSE(action->IsPlaying());
        Step(1);
        EXPECT_TRUE(action->IsPlaying());
        EXPECT_FLOAT_EQ(value, 2.0f);
        // Two of eight updates make a progress of 0.25; the linear ease gives 2 + 4 * 0.25 = 3.
        Step(2);
        EXPECT_FLOAT_EQ(value, Vesk::Utils::EaseExtensions::Evaluate(ease, 2.0f, 6.0f, 0.25f));
        // Seven of eight updates are played here, so the action must still run; the eighth lands
        // exactly on the target.
        Step(5);
        EXPECT_TRUE(action->IsPlaying());
        Step(1);
        EXPECT_FLOAT_EQ(value, 6.0f);
        EXPECT_TRUE(action->IsComplete());
    }
    EXPECT_EQ(Count("float complete"), 3);
}

TEST_F(FloatTweenSequenceActionTest, ANewTargetKeepsTheStartValueAndEndsOnTheNewTarget)
{
    auto action = FloatAction(4.0f, 4);
    sequencer->AddSingleImmediate(action);
    Step(1 + 2);
    EXPECT_FLOAT_EQ(value, 2.0f);
    // Halfway from 0 to 4 the value is 2. With the target at 8 and the start still 0, progress
    // 0.75 gives 6, a jump from 2 rather than a new run from there.
    action->SetTargetValue(8.0f);
    Step(1);
    EXPECT_FLOAT_EQ(value, 6.0f);
    Step(1);
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_TRUE(action->IsComplete());
}

// The progress bar's way: while it runs, the action is killed and reset, but not handed over again.
TEST_F(FloatTweenSequenceActionTest, AKilledAndResetActionPlaysAgainWhereItIsHeld)
{
    auto action = FloatAction(4.0f, 4);
    NoteCompletions(*action, "float");
    sequencer->AddSingleImmediate(action);
    Step(1 + 2);
    action->Kill(false);
    action->SetTargetValue(0.0f);
    // The reset comes before the next update, so the sequencer has not yet dropped the killed
    // action and finds it active again in its old place.
    action->Reset(Frames(1), false, false);
    EXPECT_TRUE(action->Active());
    EXPECT_FLOAT_EQ(value, 2.0f);
    // A delay of one update is over at the first.
    Step(1 + 2);
    // The new play reads its start value afresh: from 2 towards 0, half the duration gives 1.
    EXPECT_FLOAT_EQ(value, 1.0f);
    Step(2);
    EXPECT_FLOAT_EQ(value, 0.0f);
    // Only the second play counts, as the kill was silent.
    EXPECT_EQ(Count("float complete"), 1);
}

TEST_F(FloatTweenSequenceActionTest, CompletingEarlyJumpsToTheTargetAndNoDurationJumpsAtOnce)
{
    auto killed = FloatAction(4.0f, 4);
    sequencer->AddSingleImmediate(killed);
    Step(1 + 1);
    killed->Kill(true);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_TRUE(killed->IsComplete());

    // Reset completing with callbacks ends the running play as completed, then plays again where it is held.
    auto restarted = FloatAction(8.0f, 2);
    NoteCompletions(*restarted, "restarted");
    sequencer->AddSingleImmediate(restarted);
    Step(1 + 1);
    // The play from 4 to 8 is cut short at 6, and completing it writes 8. The replay then runs
    // from 8 to 8, so only the callback count shows that it happened.
    restarted->Reset(0.0f, true, true);
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_EQ(Count("restarted complete"), 1);
    EXPECT_TRUE(restarted->Active());
    Step(1 + 2);
    EXPECT_EQ(Count("restarted complete"), 2);

    for (float duration : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()})
    {
        // Set back on each pass, so that the 7 left by the previous duration cannot satisfy the
        // check.
        value = 0.0f;
        auto instant = Engine::MakeObject<FloatTweenSequenceAction>(
            [this](float v) { value = v; }, [this] { return value; }, 7.0f, duration, Engine::Ease::Linear);
        sequencer->AddSingleImmediate(instant);
        Step(1);
        EXPECT_TRUE(instant->IsComplete());
        EXPECT_EQ(value, 7.0f);
    }
    EXPECT_THROW(FloatTweenSequenceAction(
                     nullptr, [] { return 0.0f; }, 1.0f, 1.0f, Engine::Ease::Linear),
                 Engine::ArgumentNullException);
    EXPECT_THROW(FloatTweenSequenceAction([](float) {}, nullptr, 1.0f, 1.0f, Engine::Ease::Linear),
                 Engine::ArgumentNullException);
}

} // namespace SequenceTests::FloatTweenSequenceActionTests
