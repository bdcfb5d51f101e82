#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Prefab.h"
#include "platform/pooling/IPoolCallbacks.h"
#include "platform/pooling/IPoolRegistry.h"
#include "platform/pooling/Pool.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"

namespace PoolTestSupport
{

using namespace Engine;

/// Counts the pool's calls, on a child of the pooled object.
class Sparkle final : public MonoBehaviour, public IPoolCallbacks
{
public:
    void OnSpawned(Pool&) override
    {
        ++spawned;
        activeWhenSpawned = gameObject()->activeInHierarchy();
    }
    void OnDespawned(Pool&) override { ++despawned; }
    int spawned = 0;
    int despawned = 0;
    bool activeWhenSpawned = false;
};

/// A registry that keeps pools by name, as the game's pool manager does.
class NamedPools final : public Object, public IPoolRegistry
{
public:
    void AddPool(const Ptr<Pool>& pool) override { pools[pool->poolName()] = pool; }
    bool RemovePool(const Ptr<Pool>& pool) override
    {
        ++removals;
        return pools.erase(pool->poolName()) > 0;
    }
    bool ContainsPool(const Ptr<Pool>& pool) const override
    {
        const auto found = pools.find(pool->poolName());
        return found != pools.end() && found->second == pool;
    }
    std::map<std::string, Ptr<Pool>> pools;
    int removals = 0;
};

class PoolTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        coin = Prefab::FromBuilder("Coin", [] {
            auto root = GameObject::Create("Coin");
            GameObject::Create("Shine", root->transform())->AddComponent<Sparkle>();
            return root;
        });
        pool = GameObject::Create("LevelPool(Clone)")->AddComponent<Pool>();
    }

    static Ptr<Sparkle> SparkleOf(const Ptr<GameObject>& instance)
    {
        return instance->GetComponentInChildren<Sparkle>(true);
    }

    Ptr<Prefab> coin;
    Ptr<Pool> pool;
};

TEST_F(PoolTest, APoolIsNamedAfterItsObjectAndPreloadMakesTheCount)
{
    EXPECT_EQ(pool->poolName(), "LevelPool");
    ASSERT_TRUE(pool->CreateSubPool(MakeObject<SubPool>(coin, 3)));
    const Ptr<SubPool> coins = pool->GetSubPool(coin);
    EXPECT_EQ(coins->totalCount(), 3);
    EXPECT_EQ(coins->despawnedCount(), 3);
    ASSERT_EQ(pool->transform()->childCount(), 3);
    EXPECT_FALSE(pool->transform()->GetChild(0)->gameObject()->activeSelf());

    EXPECT_FALSE(pool->CreateSubPool(MakeObject<SubPool>(coin, 1)));
    EXPECT_FALSE(pool->CreateSubPool(MakeObject<SubPool>(nullptr, 1)));
    EXPECT_EQ(coins->totalCount(), 3);
}

TEST_F(PoolTest, ADespawnedInstanceIsReusedAndHearsEachCallOnce)
{
    pool->CreateSubPool(MakeObject<SubPool>(coin, 1));
    auto parent = GameObject::Create("Battlefield");
    const auto first = pool->Spawn(coin, Vector3(1, 2, 0), Quaternion::identity(), parent->transform());
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), parent->transform());
    EXPECT_EQ(first->transform()->position(), Vector3(1, 2, 0));
    EXPECT_TRUE(pool->IsSpawned(first));
    EXPECT_EQ(SparkleOf(first)->spawned, 1);
    EXPECT_TRUE(SparkleOf(first)->activeWhenSpawned);

    ASSERT_TRUE(pool->Despawn(first));
    EXPECT_EQ(SparkleOf(first)->despawned, 1);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), pool->transform());
    EXPECT_FALSE(pool->Despawn(first));
    EXPECT_EQ(SparkleOf(first)->despawned, 1);
    EXPECT_TRUE(log().ContainsFragment("[Pool] 'LevelPool': 'Coin(Clone)' is no object this pool has spawned"));

    const auto second = pool->Spawn(coin);
    EXPECT_EQ(second, first);
    EXPECT_EQ(SparkleOf(second)->spawned, 2);
    // A second one is made only while the first is out.
    const auto third = pool->Spawn(coin);
    EXPECT_NE(third, first);
    EXPECT_EQ(pool->GetSubPool(coin)->totalCount(), 2);
}

TEST_F(PoolTest, CullingTrimsWaitingInstancesToItsLimit)
{
    struct Case
    {
        bool cull;
        int expectedTotal;
    };
    for (const Case& test : {Case{false, 3}, Case{true, 1}})
    {
        auto cullingPool = GameObject::Create(test.cull ? "Culled" : "Kept")->AddComponent<Pool>();
        cullingPool->CreateSubPool(MakeObject<SubPool>(coin, 1, test.cull));
        std::vector<Ptr<GameObject>> spawned;
        for (int i = 0; i < 3; ++i)
            spawned.push_back(cullingPool->Spawn(coin));
        cullingPool->DespawnAll();
        const Ptr<SubPool> coins = cullingPool->GetSubPool(coin);
        EXPECT_EQ(coins->totalCount(), test.expectedTotal) << cullingPool->poolName();
        EXPECT_EQ(coins->spawnedCount(), 0);
        Step(1);
        EXPECT_EQ(cullingPool->transform()->childCount(), test.expectedTotal) << cullingPool->poolName();
    }
}

TEST_F(PoolTest, PoolsRegisterWhenCreatedAndLeaveWhenDestroyedWhileRegistered)
{
    auto registry = MakeObject<NamedPools>();
    Pool::SetRegistryLocator([registry]() -> Ptr<IPoolRegistry> { return registry; });
    auto effects = GameObject::Create("Effects(Clone)")->AddComponent<Pool>();
    auto hints = GameObject::Create("HintObject")->AddComponent<Pool>();
    ASSERT_EQ(registry->pools.size(), 2u);
    EXPECT_EQ(registry->pools.at("Effects"), effects);

    DestroyImmediate(effects->gameObject());
    EXPECT_EQ(registry->removals, 1);
    EXPECT_FALSE(registry->pools.contains("Effects"));
    // A pool the registry let go of first does not ask again.
    registry->pools.clear();
    DestroyImmediate(hints->gameObject());
    EXPECT_EQ(registry->removals, 1);
}

TEST_F(PoolTest, AnAuthoredPoolPreloadsItsSubPoolsAndLeavesOutABadOne)
{
    const auto content = dataFolder() / "content";
    std::filesystem::create_directories(content / "prefabs");
    std::ofstream(content / "prefabs/Coin.json") << R"({"$type": "Engine.Prefab", "root": {"name": "Coin"}})";
    std::ofstream(content / "prefabs/Pools.json") << R"({"$type": "Engine.Prefab", "root": {"components": [
        {"$type": "Engine.Pool", "poolName": "RewardEffectPool", "subPools": [
            {"template": {"$ref": "prefabs/Coin"}, "preloadAmount": 2, "cullDespawned": true, "cullAbove": 4},
            {"template": {"$ref": "prefabs/Nowhere"}, "preloadAmount": 1}]}]}})";
    AssetDatabase database(content);
    ASSERT_EQ(database.LoadAll(), 2);
    auto authored = Instantiate(database.Get<Prefab>("prefabs/Pools"))->GetComponent<Pool>();
    ASSERT_TRUE(authored);
    EXPECT_EQ(authored->poolName(), "RewardEffectPool");
    ASSERT_EQ(authored->subPools().size(), 1u);
    EXPECT_EQ(authored->subPools()[0]->totalCount(), 2);
    EXPECT_TRUE(authored->subPools()[0]->cullDespawned());
    EXPECT_EQ(authored->subPools()[0]->cullAbove(), 4);
    EXPECT_TRUE(log().ContainsFragment("field 'root.components[0].subPools[1].template' refers to 'prefabs/Nowhere'"));
    EXPECT_EQ(database.FailedFiles(), std::vector<std::string>{"prefabs/Pools.json"});
    database.Clear();
}

} // namespace PoolTestSupport
