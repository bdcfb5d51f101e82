/*
 * Checks how coroutine actions behave under the global sequencer: when the routine is created, how
 * often it is resumed, and what ends it. `CountingAction` records each resumption, while
 * `WindowStep` waits on a flag that the test flips by hand. The fixture's `Step` drives the
 * updates, and completions are counted by label.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "progression/sequences/ACoroutineSequenceAction.h"
#include "progression/sequences/tests/SequenceTestSupport.h"

namespace SequenceTests::CoroutineSequenceActionTests
{

// Counts to `steps`, noting each step's time step, then ends.
class CountingAction final : public ACoroutineSequenceAction
{
public:
    explicit CountingAction(int count) : _steps(count) {}

    int created = 0;
    std::vector<std::string> steps;
    // Stops its own action from inside the routine at this step (-1: never).
    int killAt = -1;
    bool throwAtEnd = false;

protected:
    Engine::IEnumerator CoroutineMethod() override { return Count(this); }

private:
    static Engine::IEnumerator Count(CountingAction* self)
    {
        ++self->created;
        for (int step = 0; step < self->_steps; ++step)
        {
            self->steps.push_back(std::to_string(step) + "@" + std::to_string(self->DeltaTime()));
            if (step == self->killAt)
                self->Kill(false);
            // Hands control back until the next update. A count of 3 thus needs a fourth update to
            // leave the loop and end.
            co_yield nullptr;
        }
        // Reached one update after the last noted step, so the failure comes from a resumed
        // routine and not from its first run.
        if (self->throwAtEnd)
            throw std::runtime_error("routine broke");
    }

    int _steps;
};

// The game's window step: opens a window and waits, polled once per update, until it has closed.
class WindowStep final : public ACoroutineSequenceAction
{
public:
    bool open = false;
    int opened = 0;

protected:
    Engine::IEnumerator CoroutineMethod() override { return Show(this); }

private:
    static Engine::IEnumerator Show(WindowStep* self)
    {
        self->open = true;
        ++self->opened;
        co_yield Engine::WaitWhile([self] { return self->open; });
    }
};

using CoroutineSequenceActionTest = SequencerFixture;

// The first step sees a time step of 0 although the frame lasts 0.25, since the play only begins
// in that update. The next two see 0.5, and the fourth update ends the routine.
TEST_F(CoroutineSequenceActionTest, TheRoutineIsMadeOnPlayAndSteppedOncePerUpdateUntilItEnds)
{
    auto action = Engine::MakeObject<CountingAction>(3);
    NoteCompletions(*action, "routine");
    sequencer->AddSingleImmediate(action);
    EXPECT_EQ(action->created, 0);
    SetFrameDelta(0.25f);
    Step(1);
    SetFrameDelta(0.5f);
    Step(2);
    EXPECT_EQ(action->created, 1);
    EXPECT_EQ(action->steps, (std::vector<std::string>{"0@0.000000", "1@0.500000", "2@0.500000"}));
    EXPECT_TRUE(action->IsPlaying());
    Step(1);
    EXPECT_TRUE(action->IsComplete());
    EXPECT_EQ(Count("routine complete"), 1);
}

// Two updates note steps 0 and 1. After the reset a second routine starts again at step 0, then
// needs three more updates: steps 1 and 2, and the end. The dropped routine adds no completion.
TEST_F(CoroutineSequenceActionTest, ResetDropsTheRoutineSoTheNextPlayStartsAfresh)
{
    auto action = Engine::MakeObject<CountingAction>(3);
    NoteCompletions(*action, "routine");
    sequencer->AddSingleImmediate(action);
    Step(2);
    action->Reset(0.0f, false, false);
    Step(1);
    EXPECT_EQ(action->created, 2);
    EXPECT_EQ(action->steps.back().substr(0, 2), "0@");
    Step(3);
    EXPECT_TRUE(action->IsComplete());
    EXPECT_EQ(Count("routine complete"), 1);
}

TEST_F(CoroutineSequenceActionTest, WindowStepsOnOneTrackOpenOneAfterTheOther)
{
    auto first = Engine::MakeObject<WindowStep>();
    auto second = Engine::MakeObject<WindowStep>();
    sequencer->Append(first);
    sequencer->Append(second);
    Step(3);
    EXPECT_TRUE(first->open);
    EXPECT_EQ(second->opened, 0);
    // Closing the window only changes the flag. The next update polls it and completes `first`;
    // the update after that opens `second`, because a track moves on between updates.
    first->open = false;
    Step(1);
    EXPECT_TRUE(first->IsComplete());
    Step(1);
    EXPECT_TRUE(second->open);
    EXPECT_EQ(first->opened, 1);
}

// A routine that stops its own action, or that fails, ends safely; the failure is logged and frees the track.
TEST_F(CoroutineSequenceActionTest, ARoutineStoppingItsActionOrFailingEndsIt)
{
    auto stopping = Engine::MakeObject<CountingAction>(3);
    stopping->killAt = 1;
    NoteCompletions(*stopping, "stopping");
    auto failing = Engine::MakeObject<CountingAction>(1);
    failing->throwAtEnd = true;
    auto behind = Engine::MakeObject<CountingAction>(1);
    sequencer->AddSingleImmediate(stopping);
    sequencer->Append(failing);
    sequencer->Append(behind);
    // Update 1 notes step 0 in both routines. In update 2 `stopping` kills itself at step 1 and
    // `failing` throws. Update 3 starts `behind`, now at the head of the track.
    Step(3);
    EXPECT_FALSE(stopping->Active());
    EXPECT_EQ(stopping->steps.size(), 2u);
    EXPECT_EQ(Count("stopping complete"), 0);
    EXPECT_TRUE(log().ContainsFragment("routine broke"));
    // A routine that throws counts as complete, unlike a throwing setter, which gets its action
    // killed by the sequencer.
    EXPECT_TRUE(failing->IsComplete());
    EXPECT_EQ(behind->created, 1);
}

} // namespace SequenceTests::CoroutineSequenceActionTests
