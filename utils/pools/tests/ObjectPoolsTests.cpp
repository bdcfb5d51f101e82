/*
 * Exercises PooledObjects and its registry ObjectPools on engine objects, then the component that
 * registers ObjectPools as a service. PoolTest supplies a prefab whose builder raises `made` for
 * each object built, so a test can tell a reused object from a new one by the counter as well as
 * by comparing pointers. Tests call Step where an effect may wait for a frame to run, and read the
 * log for refused or corrected input.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/Lifetime.h"
#include "utils/pools/ObjectPools.h"
#include "utils/pools/RegisterGlobalGameObjectPools.h"

namespace ObjectPoolsTestSupport
{

using namespace Vesk::Utils::Pools;
using Engine::GameObject;
using Engine::Ptr;

class PoolTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        // The builder runs once per instance and not here: `made` is still 0 after a pool with no
        // objects is prepared.
        prefab = Engine::Prefab::FromBuilder("Chunk", [this] {
            ++made;
            return GameObject::Create("Chunk");
        });
    }

    Ptr<PooledObjects> MakePool(int32_t count)
    {
        auto pool = Engine::MakeObject<PooledObjects>();
        pool->Initialize("chunks", prefab, count, true);
        return pool;
    }

    Ptr<Engine::Prefab> prefab;
    int made = 0;
};

TEST_F(PoolTest, ReusesRecycledObjectsLastInFirstOut)
{
    auto pool = MakePool(2);
    EXPECT_EQ(made, 2);
    // Two calls use up the idle objects and the third finds the pool empty, so `made` goes from 2
    // to 3.
    std::vector<Ptr<GameObject>> taken{pool->TakeOut(), pool->TakeOut(), pool->TakeOut()};
    EXPECT_EQ(made, 3);
    for (const auto& object : taken)
        EXPECT_TRUE(object->activeSelf());
    for (const auto& object : taken)
        pool->Recycle(object);
    EXPECT_EQ(pool->IdleCount(), 3);
    EXPECT_FALSE(taken.back()->activeSelf());
    // The objects went back in the order they were taken, so the third is on top and comes out
    // first, with nothing new built.
    EXPECT_EQ(pool->TakeOut(), taken.back());
    EXPECT_EQ(made, 3);
}

TEST_F(PoolTest, NewObjectsAtAPositionHaveNoRotationAndReusedOnesMove)
{
    // An empty pool forces the first TakeOut to build its object at the given position.
    auto pool = MakePool(0);
    const Engine::Vector3 where(1.0f, 2.0f, 3.0f);
    auto created = pool->TakeOut(where);
    EXPECT_EQ(created->transform()->position(), where);
    EXPECT_EQ(created->transform()->rotation(), Engine::Quaternion::identity());

    auto parent = GameObject::Create("Parent")->transform();
    parent->SetPosition(Engine::Vector3(10.0f, 0.0f, 0.0f));
    pool->Recycle(created);
    // The position is in world space: under a parent at x = 10 the object still ends at (0, 5, 0),
    // not (10, 5, 0).
    auto reused = pool->TakeOut(parent, Engine::Vector3(0.0f, 5.0f, 0.0f), Engine::Quaternion::identity());
    EXPECT_EQ(reused, created);
    EXPECT_EQ(reused->transform()->parent(), parent);
    EXPECT_EQ(reused->transform()->position(), Engine::Vector3(0.0f, 5.0f, 0.0f));
}

TEST_F(PoolTest, RecyclingCanMoveObjectsBackUnderTheParent)
{
    auto home = GameObject::Create("Home")->transform();
    auto pool = Engine::MakeObject<PooledObjects>();
    pool->Initialize("chunks", prefab, 1, true, home);
    pool->SetRecycleToParentTransform(true);
    auto elsewhere = GameObject::Create("Elsewhere")->transform();
    auto object = pool->TakeOut(elsewhere, false);
    EXPECT_EQ(object->transform()->parent(), elsewhere);
    pool->Recycle(object);
    EXPECT_EQ(object->transform()->parent(), home);
}

TEST_F(PoolTest, AnUninitialisedPoolRefusesUse)
{
    PooledObjects pool;
    try
    {
        // Reaching the next line means nothing was thrown; the try block is there so that the
        // message can be compared too.
        pool.TakeOut();
        FAIL() << "TakeOut did not throw";
    }
    catch (const Engine::InvalidOperationException& error)
    {
        EXPECT_STREQ(error.what(), "Pool not initialized!");
    }
    EXPECT_THROW(pool.Recycle(GameObject::Create("x")), Engine::InvalidOperationException);
}

TEST_F(PoolTest, ANegativeCountIsLoggedAndCountsAsZero)
{
    auto pool = MakePool(-4);
    EXPECT_TRUE(log().Contains("[PooledObjects] (chunks) Initialize - count -4 is negative, using 0"));
    EXPECT_EQ(made, 0);
    // The pool stays usable after the correction and builds an object on demand.
    EXPECT_TRUE(Engine::IsAlive(pool->TakeOut()));
}

TEST_F(PoolTest, IdleObjectsDestroyedBehindThePoolsBackAreNotHandedOut)
{
    auto pool = MakePool(2);
    auto first = pool->TakeOut();
    auto second = pool->TakeOut();
    pool->Recycle(first);
    pool->Recycle(second);
    // `second` was recycled last and would be next out; once it is dead the pool must pass over it
    // and hand out `first`.
    Engine::DestroyImmediate(second);
    EXPECT_EQ(pool->TakeOut(), first);
}

TEST_F(PoolTest, ADestroyedPoolDestroysItsIdleObjectsAndIgnoresRecycling)
{
    auto pool = MakePool(2);
    auto out = pool->TakeOut();
    // Both objects are taken and one is returned, which leaves one idle and one in use when the
    // pool is destroyed.
    auto idle = pool->TakeOut();
    pool->Recycle(idle);
    pool->Destroy();
    // A frame runs before the checks, so destruction that waits for the end of the frame is
    // counted as well.
    Step(1);
    EXPECT_FALSE(Engine::IsAlive(idle));
    EXPECT_TRUE(Engine::IsAlive(out));
    pool->Recycle(out);
    EXPECT_EQ(pool->IdleCount(), 0);
    // Had the recycled object been accepted, TakeOut would have something to return; a destroyed
    // pool answers null and logs why.
    EXPECT_EQ(pool->TakeOut(), nullptr);
    EXPECT_TRUE(log().ContainsFragment("the pool was destroyed"));
}

TEST_F(PoolTest, TheRegistryKeepsOnePoolPerId)
{
    ObjectPools pools;
    auto chunks = pools.CreatePool("chunks", prefab, 1);
    ASSERT_NE(chunks, nullptr);
    // A taken id gives null and builds nothing: `made` stays 1 instead of rising by 5.
    EXPECT_EQ(pools.CreatePool("chunks", prefab, 5), nullptr);
    EXPECT_FALSE(pools.CreatePool("chunks", Engine::MakeObject<PooledObjects>()));
    EXPECT_FALSE(pools.CreatePool("other", Ptr<PooledObjects>()));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(pools.GetPool("chunks"), chunks);
    // Ids are case-sensitive.
    EXPECT_EQ(pools.GetPool("Chunks"), nullptr);
    try
    {
        pools.CreatePool("none", Ptr<Engine::Prefab>(), 1);
        FAIL() << "CreatePool did not throw";
    }
    catch (const Engine::ArgumentNullException& error)
    {
        EXPECT_STREQ(error.what(), "CreatePool - prefab null");
    }

    auto idle = chunks->TakeOut();
    chunks->Recycle(idle);
    // Destroying an unknown id must not disturb the pool that is registered.
    pools.DestroyPool("missing");
    pools.DestroyPool("chunks");
    EXPECT_EQ(pools.GetPool("chunks"), nullptr);
    Step(1);
    EXPECT_FALSE(Engine::IsAlive(idle));
    pools.CreatePool("a", prefab, 0);
    pools.DestroyAllPools();
    EXPECT_EQ(pools.GetPool("a"), nullptr);
}

class RegisterPoolsTest : public GameTests::GameFixture
{
};

TEST_F(RegisterPoolsTest, RegistersTheServiceOnceAndRemovesItself)
{
    // The game has to exist before the registrar starts, because Start asks AGame for its
    // services.
    CreateGame();
    auto registrar = GameObject::Create("Pools")->AddComponent<RegisterGlobalGameObjectPools>();
    Step(2);
    auto service = GameTests::AGame::Service<ObjectPools>();
    ASSERT_NE(service, nullptr);
    EXPECT_FALSE(Engine::IsAlive(registrar));

    // The second registrar finds the service present, so the same instance, with its pools, must
    // remain.
    GameObject::Create("Again")->AddComponent<RegisterGlobalGameObjectPools>();
    Step(2);
    EXPECT_EQ(GameTests::AGame::Service<ObjectPools>(), service);
}

} // namespace ObjectPoolsTestSupport
