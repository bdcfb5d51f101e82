// Lookups and frames must not allocate: this test binary counts every allocation made through
// operator new (platform/testing/AllocationCounter).

#include <vector>

#include <gtest/gtest.h>

#include "core/globalmanager/AEndOfFrameHandler.h"
#include "core/testing/GameTestSupport.h"
#include "platform/testing/AllocationCounter.h"

namespace
{

using Vesk::Core::GlobalManager::AGame;

// Key of the service that is present during the counted lookups; NeverRegistered below is the key
// that is looked up in vain.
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
    // The callable is queued during the update and has to run at the end of that same frame, so
    // fired goes up by one per frame.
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

    // Read after the registration and the warm-up lookup, so their allocations stay out of the
    // difference. Everything inside the loop counts, the expectations included: 100 rounds of
    // hits, a miss and a registration query must leave the counter where it was.
    const long before = Engine::AllocationCounter::Count();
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
    EXPECT_EQ(Engine::AllocationCounter::Count() - before, 0);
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

    const long before = Engine::AllocationCounter::Count();
    Step(20);
    EXPECT_EQ(Engine::AllocationCounter::Count() - before, 0);
    // 3 warm-up frames plus 20 counted ones make 23. The exact number also shows that none of this
    // queuer's callables was lost or run twice, and that the one queued in the last frame ran
    // before Step returned.
    EXPECT_EQ(queuers.front()->fired, 23);
    EXPECT_EQ(endOfFrame->calls, 23);
}
