// Steady frames must not allocate: this test binary counts every allocation made through operator new.
// GCC pairs inlined allocator calls with the replaced functions below and flags the malloc/free pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "platform/scene/Coroutine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/testing/EngineFixture.h"

namespace
{
std::atomic<long> g_allocations{0};
} // namespace

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace FrameAllocationTests
{

using namespace Engine;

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

    const long before = g_allocations.load();
    Step(10);
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_EQ(runtime().RunningCoroutineCount(), 600);
}

} // namespace FrameAllocationTests
