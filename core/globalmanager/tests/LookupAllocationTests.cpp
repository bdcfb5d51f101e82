// Lookups and frames must not allocate: this test binary counts every allocation made through operator new.
// GCC pairs inlined allocator calls with the replaced functions below and flags the malloc/free pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include <gtest/gtest.h>

#include "core/globalmanager/AEndOfFrameHandler.h"
#include "core/testing/GameTestSupport.h"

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

namespace
{

using Vesk::Core::GlobalManager::AGame;

class IRegistered
{
public:
    virtual ~IRegistered() = default;
};
class Registered : public Engine::Object, public IRegistered
{
};
class NeverRegistered
{
public:
    virtual ~NeverRegistered() = default;
};

class LookupAllocationTest : public GameTests::GameFixture
{
};

/// An update handler that queues its own one-time end-of-frame callable every frame.
class Queuer : public Engine::Object, public Vesk::Core::GlobalManager::IUpdateHandler
{
public:
    void OnUpdate() override { AGame::AddEOFCallback(AGame::EOFCallback::Bind(this, &Queuer::Fire)); }
    void Fire() { ++fired; }
    int fired = 0;
};

class EndOfFrameCounter : public Vesk::Core::GlobalManager::AEndOfFrameHandler
{
public:
    void OnEndOfFrame() override { ++calls; }
    int calls = 0;
};

} // namespace

TEST_F(LookupAllocationTest, LookupsOfPresentAndMissingServicesAllocateNothing)
{
    CreateGame();
    AGame::RegisterService<IRegistered>(Engine::MakeObject<Registered>());
    AGame::Service<NeverRegistered>(); // first use assigns the type's slot

    const long before = g_allocations.load();
    for (int round = 0; round < 100; ++round)
    {
        Engine::Ptr<IRegistered> found = AGame::Service<IRegistered>();
        Engine::Ptr<NeverRegistered> missing = AGame::Service<NeverRegistered>();
        Engine::Ptr<IRegistered> tried;
        EXPECT_TRUE(AGame::TryGetService(tried));
        EXPECT_TRUE(AGame::IsServiceRegistered<IRegistered>());
        EXPECT_NE(found, nullptr);
        EXPECT_EQ(missing, nullptr);
    }
    EXPECT_EQ(g_allocations.load() - before, 0);
}

TEST_F(LookupAllocationTest, FramesWithHandlersAndEndOfFrameCallablesAllocateNothing)
{
    Engine::Ptr<AGame> root = CreateGame();
    std::vector<Engine::Ptr<Queuer>> queuers;
    for (int index = 0; index < 200; ++index)
    {
        queuers.push_back(Engine::MakeObject<Queuer>());
        AGame::AddUpdateHandler(queuers.back());
    }
    auto endOfFrame = Engine::MakeObject<EndOfFrameCounter>();
    root->RegisterEndOfFrameHandler(endOfFrame);
    Step(3); // the lists and the callable holder reach their size

    const long before = g_allocations.load();
    Step(20);
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_EQ(queuers.front()->fired, 23);
    EXPECT_EQ(endOfFrame->calls, 23);
}
