// Steady frames must not allocate: this test binary counts every allocation made through
// operator new (platform/testing/AllocationCounter).

#include <gtest/gtest.h>

#include "platform/scene/Coroutine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/AllocationCounter.h"

namespace FrameAllocationTests
{

using namespace Engine;

// Gives a frame each kind of work to do: Update, LateUpdate, a routine resumed every frame, and
// two waits that stay pending. `calls` only grows from 0, so the predicate in Until never becomes
// true and is asked again and again.
class Busy : public MonoBehaviour
{
public:
    int calls = 0;

    static IEnumerator EveryFrame(Busy* self)
    {
        while (true)
        {
            ++self->calls;
            co_yield nullptr;
        }
    }
    // 1000 seconds is far beyond the twelve frames stepped here, so this wait does not end during
    // the test.
    static IEnumerator Later() { co_yield WaitForSeconds(1000.0f); }
    static IEnumerator Until(Busy* self)
    {
        co_yield WaitUntil([self] { return self->calls < 0; });
    }

protected:
    void Update() override { ++calls; }
    void LateUpdate() override { ++calls; }
};

class FrameAllocationTest : public EngineFixture
{
};

TEST_F(FrameAllocationTest, FramesWithComponentsAndPendingRoutineWaitsAllocateNothing)
{
    for (int index = 0; index < 200; ++index)
    {
        auto busy = GameObject::Create("Busy")->AddComponent<Busy>();
        busy->StartCoroutine(Busy::EveryFrame(busy.get()));
        busy->StartCoroutine(Busy::Later());
        busy->StartCoroutine(Busy::Until(busy.get()));
    }
    Step(2); // starts and first growth out of the way

    const long before = Engine::AllocationCounter::Count();
    Step(10);
    EXPECT_EQ(Engine::AllocationCounter::Count() - before, 0);
    // 200 objects with three routines each. Had some ended, the measured frames would have had
    // less to do and the zero would prove less.
    EXPECT_EQ(runtime().RunningCoroutineCount(), 600);
}

} // namespace FrameAllocationTests
