/*
 * Exercises the pool manager, the requirement lists and the pools service on a running game
 * fixture, with a new manager and two prefabs for each test. Pools register as they wake, so new
 * entries are visible at once, while destroyed objects go only with Step(). Several tests also
 * check that the log is empty, which shows that ordinary creation, replacement and destruction
 * raise no errors.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "gameplay/utils/pooling/PoolManager.h"
#include "gameplay/utils/pooling/PoolingRequirements.h"
#include "gameplay/utils/pooling/PoolingRequirementsExtensions.h"
#include "gameplay/utils/pooling/Pools.h"
#include "platform/assets/Prefab.h"
#include "platform/pooling/Pool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cogfront::PoolManagerTests
{
namespace
{

using Engine::GameObject;
using Engine::Pool;
using Engine::Prefab;
using Engine::Ptr;

// Only the fixed part of the message, since the log header stands in front of it.
constexpr const char* EMPTY_NAME = "Pool with empty name is not allowed!";

class PoolManagerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        // The manager's Awake installs the registry locator, so pools made later in a test can
        // find it.
        manager = GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        effect = Prefab::FromBuilder("Effect", [] { return GameObject::Create("Effect"); });
        hint = Prefab::FromBuilder("Hint", [] { return GameObject::Create("Hint"); });
    }

    void TearDown() override
    {
        // The locator is set on the Pool class and not on a fixture object, so the pool state is
        // reset between tests.
        Pool::ResetForTests();
        GameFixture::TearDown();
    }

    Ptr<PoolManager> manager;
    Ptr<Prefab> effect;
    Ptr<Prefab> hint;
};

TEST_F(PoolManagerTest, GetOrCreateTwiceGivesOnePoolUnderTheManager)
{
    int created = 0;
    // Counts registrations, not calls: the second GetOrCreatePool has to find the first pool and
    // dispatch nothing.
    manager->PoolCreatedSignal().AddListener([&created](const Ptr<Pool>&) { ++created; });
    const Ptr<Pool> first = manager->GetOrCreatePool("LevelPool");
    const Ptr<Pool> second = manager->GetOrCreatePool("LevelPool");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(manager->transform()->childCount(), 1);
    EXPECT_EQ(first->transform()->parent(), manager->transform());
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(manager->ContainsPool("LevelPool"));
    EXPECT_TRUE(manager->ContainsPool(first));

    EXPECT_FALSE(manager->CreatePool("LevelPool")) << "a registered name makes nothing";
    EXPECT_TRUE(log().Messages().empty()) << "and says nothing";
}

TEST_F(PoolManagerTest, AClearPoolReplacesTheRegisteredOneInTheSameFrame)
{
    const Ptr<Pool> old = manager->GetOrCreatePool("LevelPool");
    // Puts the old pool to use, so the empty sub-pool list below shows that nothing was carried
    // over.
    old->Spawn(effect);
    const Ptr<Pool> fresh = manager->GetClearPool("LevelPool");
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(fresh->subPools().empty());
    // The frame has not ended yet, but the old pool's entry is already gone.
    EXPECT_EQ(manager->Pools().size(), 1u);
    Ptr<Pool> found;
    EXPECT_TRUE(manager->TryGetPool("LevelPool", found));
    EXPECT_EQ(found, fresh);
    // Lets the old object really go. Its late removal must not take the entry that now holds
    // `fresh` under the same name.
    Step();
    EXPECT_FALSE(Engine::IsAlive(old));
    EXPECT_EQ(manager->Pools().size(), 1u) << "the old pool's destruction leaves the new entry";
    EXPECT_TRUE(log().Messages().empty());
}

TEST_F(PoolManagerTest, EmptyNamesAreRefusedWithAnError)
{
    struct Case
    {
        const char* what;
        std::function<bool()> call;
    };
    // Each call turns its outcome into a bool that is true on success, so one expectation covers
    // all five. The names mix empty, spaces and a tab, as white space alone counts as empty.
    const std::vector<Case> cases = {
        {"CreatePool", [this] { return manager->CreatePool("") != nullptr; }},
        {"GetOrCreatePool", [this] { return manager->GetOrCreatePool("  ") != nullptr; }},
        {"GetClearPool", [this] { return manager->GetClearPool("") != nullptr; }},
        {"DestroyPool", [this] { return manager->DestroyPool("\t"); }},
        {"TryGetPool",
         [this] {
             Ptr<Pool> pool;
             // The second operand catches a pool handed out together with a false result.
             return manager->TryGetPool("", pool) || pool;
         }},
    };
    for (const Case& test : cases)
    {
        // Cleared for each case, so an error from an earlier one cannot satisfy this check.
        log().Clear();
        EXPECT_FALSE(test.call()) << test.what;
        EXPECT_TRUE(log().ContainsFragment(EMPTY_NAME)) << test.what;
    }
    // Not in the table, because ContainsPool answers false for an empty name without logging.
    EXPECT_FALSE(manager->ContainsPool(""));
    // A refused name must not leave a half-made pool object under the manager.
    EXPECT_EQ(manager->transform()->childCount(), 0);
}

TEST_F(PoolManagerTest, MisusesAreLoggedAndChangeNothing)
{
    const Ptr<Pool> level = manager->GetOrCreatePool("LevelPool");
    // A second scene pool of a registered name.
    auto twin = GameObject::Create("LevelPool")->AddComponent<Pool>();
    // The twin tried to register as it woke and was turned away, so the list still holds only the
    // first pool.
    EXPECT_TRUE(log().ContainsFragment("A pool with the name 'LevelPool'"));
    EXPECT_EQ(manager->Pools().size(), 1u);

    // The lookup goes by the pool itself, so the shared name does not let the twin take out the
    // first pool's entry.
    EXPECT_FALSE(manager->RemovePool(twin));
    // The bracketed name comes from the log header, the second one from the message text.
    EXPECT_TRUE(log().Contains("[PoolManager] PoolManager: Unable to remove 'LevelPool'. Pool not in PoolManager"));
    EXPECT_FALSE(manager->DestroyPool("Missing"));
    EXPECT_TRUE(log().Contains("[PoolManager] PoolManager: Unable to destroy 'Missing'. Not in PoolManager"));
    EXPECT_TRUE(manager->ContainsPool(level));
}

TEST_F(PoolManagerTest, DestroyingPoolsForgetsThem)
{
    const Ptr<Pool> level = manager->GetOrCreatePool("LevelPool");
    manager->GetOrCreatePool("RewardEffectPool");
    EXPECT_EQ(manager->ToString(), "[LevelPool, RewardEffectPool]");

    // Destroys the object without going through the manager, so the entry can leave only by the
    // pool's own removal.
    Engine::Destroy(level->gameObject());
    Step();
    EXPECT_EQ(manager->ToString(), "[RewardEffectPool]") << "a destroyed pool removes itself";

    manager->DestroyAllPools();
    // Checked before the next Step(): the list is empty at once, while the child objects are still
    // waiting to go.
    EXPECT_EQ(manager->ToString(), "[]");
    Step();
    EXPECT_EQ(manager->transform()->childCount(), 0);
    EXPECT_TRUE(log().Messages().empty());
}

TEST_F(PoolManagerTest, RequirementsPreloadFreshPools)
{
    auto requirements = Engine::MakeObject<PoolingRequirements>();
    requirements->GetOrAddRequirement("RewardEffectPool", effect)->SetCount(2);
    // The same ID and template give back the same entry, so its count becomes 2 + 10 = 12 and no
    // second entry appears.
    const auto same = requirements->GetOrAddRequirement("RewardEffectPool", effect);
    same->SetCount(same->Count() + 10);
    requirements->GetOrAddRequirement("LevelPool", effect)->SetCount(1);
    requirements->GetOrAddRequirement("LevelPool", hint)->SetCount(3);
    // Three and not two, because the LevelPool entries differ in their template.
    ASSERT_EQ(requirements->Requirements().size(), 3u);
    Ptr<PoolingRequirement> found;
    // Templates are compared as objects, so a new prefab finds nothing although the pool ID is
    // known.
    EXPECT_FALSE(requirements->TryGetRequirement("LevelPool", Engine::MakeObject<Prefab>(), found));
    EXPECT_FALSE(found);

    requirements->InitializePools();
    Ptr<Pool> rewards;
    Ptr<Pool> level;
    ASSERT_TRUE(manager->TryGetPool("RewardEffectPool", rewards));
    ASSERT_TRUE(manager->TryGetPool("LevelPool", level));
    ASSERT_EQ(rewards->subPools().size(), 1u);
    EXPECT_EQ(rewards->subPools()[0]->totalCount(), 12);
    EXPECT_FALSE(rewards->subPools()[0]->cullDespawned());
    // The effect requirement made LevelPool first; the hint requirement then replaced that pool,
    // so only the sub-pool of hint is left, with its 3 instances.
    ASSERT_EQ(level->subPools().size(), 1u) << "each requirement replaces the pool of its ID";
    EXPECT_EQ(level->subPools()[0]->prefab(), hint);
    EXPECT_EQ(level->subPools()[0]->totalCount(), 3);
}

TEST_F(PoolManagerTest, MergingResolvesOnlySharedRequirements)
{
    // Builds a list from tuples. SetCount overwrites, so a repeated pair would keep its last
    // count.
    const auto make = [](std::vector<std::tuple<std::string, Ptr<Prefab>, int>> entries) {
        auto requirements = Engine::MakeObject<PoolingRequirements>();
        for (const auto& [id, templateObject, count] : entries)
            requirements->GetOrAddRequirement(id, templateObject)->SetCount(count);
        return requirements;
    };
    // Lists ID and count in list order, so a wrongly appended requirement would show as an extra
    // element.
    const auto counts = [](const Ptr<PoolingRequirements>& requirements) {
        std::vector<std::pair<std::string, int>> list;
        for (const auto& requirement : requirements->Requirements())
            list.emplace_back(requirement->PoolID(), requirement->Count());
        return list;
    };
    using Counts = std::vector<std::pair<std::string, int>>;
    using namespace PoolingRequirementsExtensions;

    auto target = make({{"A", effect, 3}});
    const auto other = make({{"A", effect, 2}, {"B", hint, 5}});
    // A is in both lists and becomes 3 + 2 = 5; B is only in the other list and is not added.
    EXPECT_EQ(MergeAdditive(target, other), target);
    EXPECT_EQ(counts(target), (Counts{{"A", 5}}));
    // The larger of 5 and 4 is 5. The entry with 9 has the same ID but another template, so it
    // matches nothing in the target.
    MergeExcessive(target, make({{"A", effect, 4}, {"A", hint, 9}}));
    EXPECT_EQ(counts(target), (Counts{{"A", 5}}));
    // Here the other count is larger, so 8 replaces 5.
    MergeExcessive(target, make({{"A", effect, 8}}));
    EXPECT_EQ(counts(target), (Counts{{"A", 8}}));

    // With one list missing, the other comes back as the same object and keeps its counts.
    EXPECT_EQ(MergeAdditive(nullptr, other), other);
    EXPECT_EQ(MergeAdditive(target, nullptr), target);
    EXPECT_EQ(Merge(target, other, nullptr), nullptr);
}

TEST_F(PoolManagerTest, HintMessagesComeFromTheRegisteredPools)
{
    // No Pools service exists yet, which gives null and not a failure.
    EXPECT_FALSE(Pools::HintMessages());
    const Ptr<Pool> hints = manager->GetOrCreatePool("HintPool");
    auto pools = GameObject::Create("Pools")->AddComponent<Pools>();
    // The field holds only a weak reference; `hints` and the manager's list keep the pool alive.
    pools->m_HintMessagesPool = hints;
    EXPECT_EQ(Pools::HintMessages(), hints);
}

} // namespace
} // namespace Cogfront::PoolManagerTests
