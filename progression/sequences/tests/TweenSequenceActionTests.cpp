/*
 * Plays tween actions through a loaded sequencer and checks how they start, complete, get killed,
 * restart and give up their tween. Tweens and actions write their events into the shared notes, so
 * the tests can compare the order of callbacks as well as the driven value. The linear tweens make
 * that value predictable: from 0 to 4 over 4 frames it gains 1 per step.
 */
#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/tween/Sequence.h"
#include "progression/sequences/TweenSequenceAction.h"
#include "progression/sequences/tests/SequenceTestSupport.h"

namespace SequenceTests::TweenSequenceActionTests
{

class TweenSequenceActionTest : public SequencerFixture
{
protected:
    // The listener is added once, here, and stays through later Reset and Dispose calls, so the
    // count of "action complete" covers all plays of the action.
    Engine::Ptr<TweenSequenceAction> Action(Engine::Ptr<Engine::Tween> tween, float delay = 0.0f)
    {
        auto action = Engine::MakeObject<TweenSequenceAction>(std::move(tween), delay);
        NoteCompletions(*action, "action");
        return action;
    }
};

TEST_F(TweenSequenceActionTest, AMissingTweenOrOneInsideASequenceIsAnError)
{
    EXPECT_THROW(TweenSequenceAction(nullptr, 0.0f), Engine::ArgumentNullException);
    auto nested = NotedTween(1.0f, 4);
    // Appending makes the tween part of a sequence, which is what the constructor must then
    // refuse.
    Engine::Tweens::NewSequence()->Append(nested);
    EXPECT_THROW(TweenSequenceAction(nested, 0.0f), Engine::ArgumentException);
    auto action = Action(NotedTween(1.0f, 4));
    EXPECT_THROW(action->Reset(nullptr, 0.0f, false, false), Engine::ArgumentNullException);
}

TEST_F(TweenSequenceActionTest, TheTweenWaitsForTheActionAndCompletesItOncePerPlay)
{
    auto action = Action(NotedTween(4.0f, 4), Frames(2));
    sequencer->AddSingleImmediate(action);
    // With a delay of two frames the first step only waits. The second ends the delay and also
    // moves the value by 4 / 4 = 1, so three more steps reach 4.
    Step(1);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(action->IsPlaying());
    Step(1);
    EXPECT_TRUE(action->IsPlaying());
    EXPECT_FLOAT_EQ(value, 1.0f);
    Step(3);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_TRUE(action->IsComplete());
    EXPECT_EQ(notes, (std::vector<std::string>{"tween done", "tween killed", "action complete"}));

    // A second play with a new tween completes once more.
    action->Reset(NotedTween(0.0f, 2, "back"), 0.0f, false, false);
    sequencer->AddSingleImmediate(action);
    Step(3);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(Count("action complete"), 2);
    EXPECT_EQ(Engine::TweenManager::ActiveTweenCount(), 0);
}

// Two of the four frames bring the value to 2. A plain kill leaves it there and notes only the
// tween's kill; a completing one jumps to 4 and gives the full set of callbacks.
TEST_F(TweenSequenceActionTest, KillStopsOrCompletesTheTweenAndFreesTheTrack)
{
    struct Case
    {
        bool complete;
        float value;
        std::vector<std::string> notes;
    };
    for (const Case& kill :
         {Case{false, 2.0f, {"tween killed"}}, Case{true, 4.0f, {"tween done", "tween killed", "action complete"}}})
    {
        SCOPED_TRACE(kill.complete);
        value = 0.0f;
        notes.clear();
        auto action = Action(NotedTween(4.0f, 4));
        // Queued behind the action, this one shows whether the track is free: it has no duration
        // and must complete one step after the kill.
        auto next = FloatAction(9.0f, 0);
        sequencer->Append(action);
        sequencer->Append(next);
        Step(2);
        action->Kill(kill.complete);
        EXPECT_FLOAT_EQ(value, kill.value);
        EXPECT_EQ(notes, kill.notes);
        EXPECT_FALSE(action->Active());
        EXPECT_FALSE(action->Tween()->IsActive());
        // A kill after the end must add no callbacks, even when it asks for completion.
        action->Kill(true);
        EXPECT_EQ(notes, kill.notes);
        Step(1);
        EXPECT_TRUE(next->IsComplete());
    }
}

// Reset on a running action restarts it where it is held, without completing and without callbacks: with the same
// tween from its start, with a new one from where the old one stopped.
TEST_F(TweenSequenceActionTest, ResetRestartsARunningActionWithoutCallbacks)
{
    for (bool newTween : {false, true})
    {
        SCOPED_TRACE(newTween);
        value = 0.0f;
        notes.clear();
        auto first = NotedTween(4.0f, 4, "first");
        auto action = Action(first);
        sequencer->AddSingleImmediate(action);
        Step(2);
        if (newTween)
            action->Reset(NotedTween(8.0f, 4, "second"), 0.0f, false, false);
        else
            action->Reset(0.0f, false, false);
        EXPECT_TRUE(action->Active());
        EXPECT_FLOAT_EQ(value, newTween ? 2.0f : 0.0f);
        EXPECT_EQ(first->IsActive(), !newTween);
        EXPECT_EQ(Count("first done") + Count("action complete"), 0);

        Step(1);
        // The same tween is back at 0 and gains 1 per step. The new one starts at 2, where the old
        // one stopped, and gains (8 - 2) / 4 = 1.5 per step.
        EXPECT_FLOAT_EQ(value, newTween ? 3.5f : 1.0f);
        Step(3);
        EXPECT_FLOAT_EQ(value, newTween ? 8.0f : 4.0f);
        EXPECT_EQ(Count("action complete"), 1);
    }
}

TEST_F(TweenSequenceActionTest, ATweenKilledElsewhereEndsTheActionAsKilled)
{
    auto target = Engine::MakeObject<Engine::Object>();
    auto tween = NotedTween(4.0f, 4);
    tween->SetTarget(target);
    auto action = Action(tween);
    auto next = FloatAction(9.0f, 0);
    sequencer->Append(action);
    sequencer->Append(next);
    Step(2);
    // This kills the tween by its target and bypasses the action, which must notice, end without
    // completing and let the next action run.
    Engine::TweenManager::Kill(target.get());
    EXPECT_FALSE(action->Active());
    EXPECT_FALSE(action->IsComplete());
    EXPECT_EQ(Count("action complete"), 0);
    Step(1);
    EXPECT_TRUE(next->IsComplete());
}

TEST_F(TweenSequenceActionTest, ADisposedActionIsReusedAndAnUnplayedOneTakesItsTweenAlong)
{
    auto action = Action(NotedTween(4.0f, 4));
    sequencer->AddSingleImmediate(action);
    Step(2);
    action->Dispose();
    EXPECT_FALSE(action->Active());
    EXPECT_EQ(action->Tween(), nullptr);
    EXPECT_EQ(Engine::TweenManager::ActiveTweenCount(), 0);

    action->Reset(NotedTween(0.0f, 2, "back"), 0.0f, false, false);
    sequencer->AddSingleImmediate(action);
    Step(3);
    EXPECT_FLOAT_EQ(value, 0.0f);
    // The disposed play did not complete, so only the play after Reset counts.
    EXPECT_EQ(Count("action complete"), 1);

    // Never handed to a sequencer: its paused tween would otherwise stay with the manager for good.
    Action(NotedTween(4.0f, 4)).reset();
    EXPECT_EQ(Engine::TweenManager::ActiveTweenCount(), 0);
}

} // namespace SequenceTests::TweenSequenceActionTests
