/*
 * Pins down when routines start, resume and end, by letting them append to a component's notes and
 * comparing the list after a known number of stepped frames. StartCoroutine runs a routine at once
 * up to its first wait; after that, Step resumes the routines whose wait is over, in the order
 * they were started. The later tests cover the ways a routine ends early: being stopped, losing
 * its object, or throwing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/testing/EngineFixture.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace
{

/// A host for routines; records what the routines note.
class Host : public MonoBehaviour
{
public:
    std::vector<std::string> notes;
};

// Suspends once per requested frame, so with 0 it never yields and ends inside the StartCoroutine
// call. The note is passed by value because the coroutine outlives the call that made it, and a
// reference to a temporary string would dangle by the time it resumes.
IEnumerator AfterFrames(Host* host, int frames, std::string note)
{
    for (int frame = 0; frame < frames; ++frame)
        co_yield nullptr;
    host->notes.push_back(note);
}

IEnumerator AfterSeconds(Host* host, float seconds, bool realtime, std::string note)
{
    if (realtime)
        co_yield WaitForSecondsRealtime(seconds);
    else
        co_yield WaitForSeconds(seconds);
    host->notes.push_back(note);
}

// Notes before it yields, so the first tick is written during the StartCoroutine call, with the
// frame count of that moment.
IEnumerator Ticker(Host* host)
{
    while (true)
    {
        host->notes.push_back("tick " + std::to_string(Time::frameCount()));
        co_yield nullptr;
    }
}

class CoroutineTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        object = GameObject::Create("Host");
        host = object->AddComponent<Host>();
    }

    Ptr<GameObject> object;
    Ptr<Host> host;
};

TEST_F(CoroutineTest, ZeroFrameRoutineRunsInsideTheStartCall)
{
    auto routine = host->StartCoroutine(AfterFrames(host.get(), 0, "done"));
    EXPECT_THAT(host->notes, ElementsAre("done"));
    EXPECT_FALSE(routine->IsRunning());
}

TEST_F(CoroutineTest, TwoFrameRoutineRunsAfterTwoFrames)
{
    auto routine = host->StartCoroutine(AfterFrames(host.get(), 2, "done"));
    Step(1);
    EXPECT_TRUE(host->notes.empty());
    EXPECT_TRUE(routine->IsRunning());
    Step(1);
    EXPECT_THAT(host->notes, ElementsAre("done"));
    EXPECT_FALSE(routine->IsRunning());
}

TEST_F(CoroutineTest, ScaledWaitIsHeldAtTimeScaleZeroAndRealtimeWaitIsNot)
{
    host->StartCoroutine(AfterSeconds(host.get(), 0.5f, false, "scaled"));
    host->StartCoroutine(AfterSeconds(host.get(), 0.5f, true, "realtime"));
    // Both waits have already begun when the scale drops to 0. The 64 frames are one real second,
    // enough for the real-time half second, while game time stands still.
    Time::SetTimeScale(0.0f);
    Step(64);
    EXPECT_THAT(host->notes, ElementsAre("realtime"));
    EXPECT_EQ(Time::time(), 0.0f);

    Time::SetTimeScale(1.0f);
    // Half a second is 32 frames of 1/64 s. After 31 frames game time is 0.484375, so the wait
    // must still hold; the 32nd brings it to exactly 0.5.
    Step(31);
    EXPECT_THAT(host->notes, ElementsAre("realtime"));
    Step(1);
    EXPECT_THAT(host->notes, ElementsAre("realtime", "scaled"));
}

struct WaitCase
{
    const char* name;
    // Counted from the frame number at which the routine was started, not from 0.
    int expectedFrame; // frame during which the note is written
};

// The counter belongs to one pass of the test's loop, so the routine has to end before that pass
// does. The longest wait takes three of the five frames stepped.
IEnumerator WaitKinds(Host* host, int* counter, std::string which)
{
    if (which == "until")
        co_yield WaitUntil([counter] { return *counter >= 3; });
    else if (which == "while")
        co_yield WaitWhile([counter] { return *counter < 3; });
    else if (which == "endOfFrame")
        co_yield WaitForEndOfFrame();
    else if (which == "nested")
        co_yield AfterFrames(host, 2, "inner");
    host->notes.push_back("frame " + std::to_string(Time::frameCount()));
}

TEST_F(CoroutineTest, EachWaitResumesInTheExpectedFrame)
{
    const WaitCase cases[] = {{"until", 3}, {"while", 3}, {"endOfFrame", 1}, {"nested", 2}};
    for (const WaitCase& waitCase : cases)
    {
        SCOPED_TRACE(waitCase.name);
        host->notes.clear();
        int counter = 0;
        int startFrame = Time::frameCount();
        host->StartCoroutine(WaitKinds(host.get(), &counter, waitCase.name));
        for (int frame = 0; frame < 5; ++frame)
        {
            // Raised before the step, so the predicates see 3 during the third frame. The
            // end-of-frame wait begins between frames and therefore ends with the first one.
            ++counter;
            Step(1);
        }
        std::string expected = "frame " + std::to_string(startFrame + waitCase.expectedFrame);
        // Only the last note is compared, because the nested case also leaves "inner". Its outer
        // routine resumes in the same frame in which the inner one ends.
        EXPECT_EQ(host->notes.back(), expected);
    }
}

// Starting the routine from Update puts its yield inside a running frame. It must then resume
// after LateUpdate of that same frame, not at the end of the next one, so "end of 1" stands
// between "late 1" and "update 2".
TEST_F(CoroutineTest, EndOfFrameYieldedDuringAFrameResumesAtThatFramesEnd)
{
    struct Yielder : MonoBehaviour
    {
        std::vector<std::string> notes;
        static IEnumerator AtEnd(Yielder* self)
        {
            co_yield WaitForEndOfFrame();
            self->notes.push_back("end of " + std::to_string(Time::frameCount()));
        }
        void Update() override
        {
            notes.push_back("update " + std::to_string(Time::frameCount()));
            if (Time::frameCount() == 1)
                StartCoroutine(AtEnd(this));
        }
        void LateUpdate() override { notes.push_back("late " + std::to_string(Time::frameCount())); }
    };
    auto yielder = GameObject::Create("Yielder")->AddComponent<Yielder>();
    Step(2);
    EXPECT_THAT(yielder->notes, ElementsAre("update 1", "late 1", "end of 1", "update 2", "late 2"));
}

// Counts how often it is asked: started with 3 it answers true, true, false. An extra or a missing
// poll therefore shifts the end by a frame and shows in the note. A negative start throws at the
// first poll.
class CountdownWait : public CustomYieldInstruction
{
public:
    explicit CountdownWait(int polls) : _polls(polls) {}
    bool keepWaiting() override
    {
        if (_polls < 0)
            throw InvalidOperationException("wait failed");
        return --_polls > 0;
    }

private:
    int _polls;
};

IEnumerator WaitCustom(Host* host, int polls)
{
    // Read while StartCoroutine is still running, before the first poll, so the difference is the
    // number of frames the wait lasted.
    const int start = Time::frameCount();
    co_yield std::make_shared<CountdownWait>(polls);
    host->notes.push_back("custom done after " + std::to_string(Time::frameCount() - start));
}

TEST_F(CoroutineTest, CustomWaitIsAskedAtTheYieldThenEveryFrame)
{
    struct Case
    {
        int polls;
        const char* note;
    };
    // The first poll comes at the yield: a wait of N polls ends N - 1 frames later.
    const Case cases[] = {{1, "custom done after 0"}, {3, "custom done after 2"}};
    for (const Case& c : cases)
    {
        host->notes.clear();
        host->StartCoroutine(WaitCustom(host.get(), c.polls));
        Step(4);
        EXPECT_THAT(host->notes, ElementsAre(c.note)) << c.polls;
    }
}

// The first poll happens inside StartCoroutine, so the exception arises there as well. It must be
// logged instead of reaching the caller, and the routine must be gone without a single step.
TEST_F(CoroutineTest, CustomWaitFailingAtTheYieldEndsItsRoutine)
{
    auto routine = host->StartCoroutine(WaitCustom(host.get(), -1));
    EXPECT_FALSE(routine->IsRunning());
    EXPECT_TRUE(host->notes.empty());
    EXPECT_EQ(host->runningCoroutineCount(), 0);
    EXPECT_EQ(log().Count(LogLevel::Exception, "InvalidOperationException: wait failed"), 1);
}

IEnumerator WaitForOther(Host* host, Ptr<Coroutine> other)
{
    co_yield other;
    host->notes.push_back("other ended at " + std::to_string(Time::frameCount()));
}

TEST_F(CoroutineTest, YieldingAStartedRoutineWaitsForItsEnd)
{
    auto inner = host->StartCoroutine(AfterFrames(host.get(), 2, "inner"));
    host->StartCoroutine(WaitForOther(host.get(), inner));
    Step(4);
    // The waiter comes after the routine it waits for, so it resumes in the same pass.
    EXPECT_THAT(host->notes, ElementsAre("inner", "other ended at 2"));
}

TEST_F(CoroutineTest, StopCoroutineAndStopAllEndRoutines)
{
    auto first = host->StartCoroutine(Ticker(host.get()));
    auto second = host->StartCoroutine(AfterFrames(host.get(), 3, "second"));
    Step(1);
    host->StopCoroutine(first);
    EXPECT_FALSE(first->IsRunning());
    EXPECT_EQ(host->runningCoroutineCount(), 1);
    host->StopAllCoroutines();
    Step(4);
    // Tick 0 comes from the start call and tick 1 from the one step before the stop. The second
    // routine needed three frames and got one, so it leaves no note.
    EXPECT_THAT(host->notes, ElementsAre("tick 0", "tick 1"));
    EXPECT_FALSE(second->IsRunning());
}

TEST_F(CoroutineTest, DeactivatingTheObjectEndsItsRoutinesButDisablingTheBehaviourDoesNot)
{
    auto routine = host->StartCoroutine(Ticker(host.get()));
    host->SetEnabled(false);
    Step(1);
    EXPECT_TRUE(routine->IsRunning());
    // Ends the routine within the call, without waiting for a step. From then on a start is
    // refused: it returns null and logs the reason.
    object->SetActive(false);
    EXPECT_FALSE(routine->IsRunning());
    EXPECT_EQ(host->StartCoroutine(Ticker(host.get())), nullptr);
    EXPECT_TRUE(log().ContainsFragment("Coroutine couldn't be started because the game object 'Host' is inactive!"));
}

TEST_F(CoroutineTest, DeferredDestroyEndsTheRoutineAtTheEndOfTheFrame)
{
    auto routine = host->StartCoroutine(Ticker(host.get()));
    Destroy(object);
    // Destroy only schedules the destruction, so the routine is still running until the next frame
    // has ended.
    EXPECT_TRUE(routine->IsRunning());
    Step(1);
    EXPECT_FALSE(routine->IsRunning());
    EXPECT_FALSE(object->IsAlive());
    // Taken after the frame that destroys the object, so the test does not fix whether the routine
    // ticked in that frame, only that no tick follows.
    size_t ticks = host->notes.size();
    Step(2);
    EXPECT_EQ(host->notes.size(), ticks);
}

// A running coroutine cannot be cut off between two suspension points, so the note after
// DestroyImmediate is still written, through a host already destroyed. The co_yield that follows
// is where the routine ends, and "never" must not appear.
IEnumerator DestroyOwnObject(Host* host)
{
    co_yield nullptr;
    DestroyImmediate(host->gameObject());
    host->notes.push_back("after destroy");
    co_yield nullptr;
    host->notes.push_back("never");
}

TEST_F(CoroutineTest, RoutineThatDestroysItsOwnObjectEndsAtItsNextWait)
{
    auto routine = host->StartCoroutine(DestroyOwnObject(host.get()));
    Step(3);
    EXPECT_THAT(host->notes, ElementsAre("after destroy"));
    EXPECT_FALSE(routine->IsRunning());
}

// Yields first so that the exception comes out of a resume during Step, unlike the custom wait
// that fails inside the start call.
IEnumerator Throwing()
{
    co_yield nullptr;
    throw InvalidOperationException("routine failed");
}

TEST_F(CoroutineTest, ExceptionInARoutineIsLoggedAndEndsIt)
{
    auto routine = host->StartCoroutine(Throwing());
    Step(2);
    EXPECT_FALSE(routine->IsRunning());
    EXPECT_EQ(log().Count(LogLevel::Exception, "InvalidOperationException: routine failed"), 1);
}

} // namespace

namespace
{

// Takes a pointer to the handle because the routine to stop is started after this one. The handle
// is still empty at the start call and is read only after the first yield.
IEnumerator StopsOther(Host* host, Ptr<Coroutine>* other)
{
    co_yield nullptr;
    host->StopCoroutine(*other);
    host->notes.push_back("stopper");
}

// Both routines are due in the first frame, and the stopper comes first. The other one's wait is
// already over when it is stopped, so the pass must check again before resuming it; otherwise
// "later" would be noted.
TEST_F(CoroutineTest, RoutineStoppedDuringThePassIsNotResumed)
{
    Ptr<Coroutine> later;
    auto stopper = host->StartCoroutine(StopsOther(host.get(), &later));
    later = host->StartCoroutine(AfterFrames(host.get(), 1, "later"));
    Step(2);
    EXPECT_THAT(host->notes, ElementsAre("stopper"));
    EXPECT_FALSE(later->IsRunning());
    EXPECT_EQ(host->runningCoroutineCount(), 0);
    EXPECT_EQ(runtime().RunningCoroutineCount(), 0);
}

IEnumerator NoteAfterOneFrame(Host* host, int index, bool forever)
{
    co_yield nullptr;
    host->notes.push_back(std::to_string(index));
    while (forever)
        co_yield nullptr;
}

TEST_F(CoroutineTest, ManyRoutinesOfOneBehaviourEndInOneFrameInTheOrderTheyStarted)
{
    // Every third is stopped beforehand and every fourth runs on: the owner's list is left with holes.
    constexpr int kRoutines = 3000;
    std::vector<Ptr<Coroutine>> routines;
    std::vector<std::string> expectedNotes;
    int expectedRunning = 0;
    for (int index = 0; index < kRoutines; ++index)
    {
        const bool forever = index % 4 == 0;
        routines.push_back(host->StartCoroutine(NoteAfterOneFrame(host.get(), index, forever)));
        // Out of twelve indices, 0, 3, 6 and 9 are stopped, 4 and 8 run on, and the other six end
        // after their note. Over 3000 routines that leaves 500 running.
        if (index % 3 == 0)
            continue;
        expectedNotes.push_back(std::to_string(index));
        expectedRunning += forever ? 1 : 0;
    }
    // Done before the first step, so these routines are still at their first yield and never write
    // a note.
    for (int index = 0; index < kRoutines; index += 3)
        host->StopCoroutine(routines[static_cast<size_t>(index)]);

    Step(1);

    EXPECT_THAT(host->notes, ElementsAreArray(expectedNotes));
    EXPECT_EQ(host->runningCoroutineCount(), expectedRunning);
    EXPECT_EQ(runtime().RunningCoroutineCount(), expectedRunning);
    for (int index = 0; index < kRoutines; ++index)
        EXPECT_EQ(routines[static_cast<size_t>(index)]->IsRunning(), index % 4 == 0 && index % 3 != 0) << index;

    host->StopAllCoroutines();
    EXPECT_EQ(host->runningCoroutineCount(), 0);
    for (const Ptr<Coroutine>& routine : routines)
        EXPECT_FALSE(routine->IsRunning());
    // The owner's list is usable again after it was emptied with holes in it.
    auto again = host->StartCoroutine(Ticker(host.get()));
    EXPECT_EQ(host->runningCoroutineCount(), 1);
    host->StopCoroutine(again);
    EXPECT_EQ(host->runningCoroutineCount(), 0);
}

} // namespace
