/*
 * Exercises the sequencer's scheduling with float actions as probes: side-by-side play, track
 * order, repeated and late handovers, failures and teardown. `Active` shows that an action is
 * held, `IsPlaying` that its turn has come, and many checks rest on the gap between the two.
 * Starting takes one update, so an action of n updates ends on update n + 1.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/Lifetime.h"
#include "progression/sequences/tests/SequenceTestSupport.h"

namespace SequenceTests::GlobalSequencerTests
{

using GlobalSequencerTest = SequencerFixture;

// A float action whose setter fails once it is reached.
Engine::Ptr<FloatTweenSequenceAction> Failing()
{
    return Engine::MakeObject<FloatTweenSequenceAction>([](float) { throw std::runtime_error("setter broke"); },
                                                        [] { return 0.0f; }, 1.0f, 1.0f, Engine::Ease::Linear);
}

// `second` writes to its own variable, so the two do not overwrite each other. After the starting
// update, two more bring `first` to 2/4 = 0.5 and `second` to its end.
TEST_F(GlobalSequencerTest, ImmediateActionsStartOnTheNextUpdateAndPlaySideBySide)
{
    EXPECT_EQ(GameTests::AGame::Service<IGlobalSequencer>(), sequencer);
    auto first = FloatAction(1.0f, 4);
    float other = 0.0f;
    auto second = FloatAction(other, 2.0f, 2);
    sequencer->AddSingleImmediate(first);
    sequencer->AddSingleImmediate(second);
    EXPECT_TRUE(first->Active());
    EXPECT_FALSE(first->IsPlaying());

    Step(1);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    Step(2);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(second->IsComplete());
    EXPECT_FLOAT_EQ(other, 2.0f);
    Step(2);
    EXPECT_TRUE(first->IsComplete());
    EXPECT_FALSE(first->Active());
    EXPECT_FLOAT_EQ(value, 1.0f);
}

// However the first action of a track ends, the next one starts at the following update, not before.
TEST_F(GlobalSequencerTest, ActionsOfOneTrackPlayOneAfterAnother)
{
    enum class End
    {
        RunsOut,
        Killed,
        KilledCompleting,
    };
    for (End end : {End::RunsOut, End::Killed, End::KilledCompleting})
    {
        SCOPED_TRACE(static_cast<int>(end));
        // Both actions of the default track write to `value`, so each pass begins from 0 again.
        value = 0.0f;
        auto first = FloatAction(1.0f, 4);
        auto second = FloatAction(5.0f, 4);
        // `elsewhere` writes to this local through a reference and must end within the pass. It
        // finishes on update 5, and even the shortest pass runs 1 + 1 + 4 = 6 updates.
        float popup = 0.0f;
        auto elsewhere = FloatAction(popup, 1.0f, 4);
        sequencer->Append(first);
        sequencer->Append(second, "");
        sequencer->Append(elsewhere, "popups");
        Step(1);
        EXPECT_TRUE(first->IsPlaying());
        EXPECT_TRUE(elsewhere->IsPlaying());
        EXPECT_TRUE(second->Active());
        EXPECT_FALSE(second->IsPlaying());

        // Running out happens inside an update, and the track is freed at its end. A kill happens
        // between updates, and the drop at the start of the next one frees the track. Either way
        // `second` starts in the same following `Step(1)`.
        if (end == End::RunsOut)
            Step(4);
        else
            first->Kill(end == End::KilledCompleting);
        EXPECT_FALSE(first->Active());
        EXPECT_FALSE(second->IsPlaying());
        Step(1);
        EXPECT_TRUE(second->IsPlaying());
        Step(4);
        EXPECT_TRUE(second->IsComplete());
        EXPECT_FLOAT_EQ(value, 5.0f);
    }
}

// The later two calls are refused because the action is already held. Three updates therefore give
// 2/4 = 0.5; being stepped more than once per update would push the value further.
TEST_F(GlobalSequencerTest, AnActionHandedOverTwiceIsStillSteppedOncePerUpdate)
{
    auto action = FloatAction(1.0f, 4);
    sequencer->AddSingleImmediate(action);
    sequencer->AddSingleImmediate(action);
    sequencer->Append(action);
    Step(3);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Step(2);
    EXPECT_TRUE(action->IsComplete());
}

TEST_F(GlobalSequencerTest, ActionsHandedOverDuringAnUpdateStartWithTheNext)
{
    auto first = FloatAction(1.0f, 1);
    auto next = FloatAction(3.0f, 2);
    // The completion callback runs inside the second update, so `next` is parked until that update
    // is over. It already counts as active, but gets its first step in the third.
    first->OnComplete().AddListener(ISequenceAction::CompleteSignal::Callback(
        [this, next](ISequenceAction*) { sequencer->AddSingleImmediate(next); }));
    sequencer->AddSingleImmediate(first);
    Step(2);
    EXPECT_TRUE(first->IsComplete());
    EXPECT_TRUE(next->Active());
    EXPECT_FALSE(next->IsPlaying());
    Step(1);
    EXPECT_TRUE(next->IsPlaying());
}

TEST_F(GlobalSequencerTest, AnActionThatThrowsIsLoggedAndKilledWithoutHoldingUpTheOthers)
{
    auto broken = Failing();
    auto behind = FloatAction(1.0f, 2);
    auto beside = FloatAction(1.0f, 2);
    sequencer->Append(broken);
    sequencer->Append(behind);
    sequencer->AddSingleImmediate(beside);
    // `broken` has failed by now, and `beside` is halfway through its two updates, which shows
    // that the exception did not cut the pass short.
    Step(2);
    EXPECT_TRUE(log().ContainsFragment("setter broke"));
    EXPECT_FALSE(broken->Active());
    // The sequencer kills without completing, so a failure is not reported as success.
    EXPECT_FALSE(broken->IsComplete());
    EXPECT_TRUE(beside->IsPlaying());
    Step(1);
    EXPECT_TRUE(behind->IsPlaying());
}

// Covers one action in mid-play and one still waiting behind it; both are held, so both must be
// let go. No completion may be noted, since teardown stops actions where they are.
TEST_F(GlobalSequencerTest, ADestroyedSequencerStopsItsActionsAndLetsThemGo)
{
    auto running = FloatAction(1.0f, 8);
    auto queued = FloatAction(2.0f, 8);
    NoteCompletions(*running, "running");
    sequencer->Append(running);
    sequencer->Append(queued);
    Step(2);
    Engine::Destroy(sequencer->gameObject());
    Step(1);
    EXPECT_FALSE(running->Active());
    EXPECT_FALSE(queued->Active());
    EXPECT_EQ(Count("running complete"), 0);
    EXPECT_FALSE(GameTests::AGame::IsServiceRegistered<IGlobalSequencer>());

    // Let go, they can play on another sequencer.
    auto replacement = Engine::GameObject::Create("Sequencer")->AddComponent<GlobalSequencer>();
    // No progress callback is passed, which the load routine allows for; it has nothing to wait
    // on, so the task is already finished when `Load` returns.
    ASSERT_TRUE(replacement->Load(nullptr).IsCompletedSuccessfully());
    // Accepted only because the destroyed sequencer released `queued`; an action still held would
    // be turned away and never play here.
    replacement->AddSingleImmediate(queued);
    Step(1);
    EXPECT_TRUE(queued->IsPlaying());
}

// Both ways in check for null before the action is touched, whether or not a track is named.
TEST_F(GlobalSequencerTest, AMissingActionIsAnError)
{
    EXPECT_THROW(sequencer->AddSingleImmediate(nullptr), Engine::ArgumentNullException);
    EXPECT_THROW(sequencer->Append(nullptr, "popups"), Engine::ArgumentNullException);
}

} // namespace SequenceTests::GlobalSequencerTests
