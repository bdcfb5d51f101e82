/*
 * Checks the target resolvers through GetTargetByFilter, comparing the returned pointer with the
 * unit expected. The fixture registers the gameplay types before it creates the game, then
 * supplies rows of units and a filter that passes team 1. Each test makes its own units and
 * resolvers, so the tests share no battle state.
 */
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/targeting/TargetResolvers.h"
#include "gameplay/testing/BattleTestSupport.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"

namespace Cogfront::TargetResolverTests
{
namespace
{

class TargetResolverTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
        CreateGame();
        Step();
    }

    // Units of `team` along the x axis, in list order.
    std::vector<Engine::Ptr<ITargetable>> UnitsAt(std::vector<float> xs, int32_t team = 1)
    {
        std::vector<Engine::Ptr<ITargetable>> units;
        // The null target list means MakeUnit adds the units to no list, so the returned vector
        // alone decides what a resolver sees and in which order.
        for (float x : xs)
            units.push_back(Testing::MakeUnit(definition, team, {x, 0.0f, 0.0f}, nullptr));
        return units;
    }

    static ITargetResolver::TargetFilter EnemiesOnly()
    {
        return [](const ITargetable& unit) { return unit.Team() == 1; };
    }

    Engine::RebootRegistry reboots;
    Engine::Ptr<MeleeUnitDefinition> definition = Testing::MakeMeleeDefinition();
};

TEST_F(TargetResolverTest, TheOutermostResolversPickTheFirstOfEqualAimPoints)
{
    struct Case
    {
        const char* Name;
        std::shared_ptr<ITargetResolver> Resolver;
        std::vector<float> Xs;
        size_t Expected;
    };
    // Expected is an index into Xs. For {3, -1, -1} the units at 1 and 2 tie for leftmost and the
    // earlier, 1, must win; {2, 5, 5} is the mirrored tie for rightmost.
    for (const Case& test : {Case{"leftmost", Engine::MakeObject<LeftmostEnemyResolver>(), {3.0f, -1.0f, -1.0f}, 1},
                             Case{"rightmost", Engine::MakeObject<RightmostEnemyResolver>(), {2.0f, 5.0f, 5.0f}, 1}})
    {
        SCOPED_TRACE(test.Name);
        const auto units = UnitsAt(test.Xs);
        EXPECT_EQ(test.Resolver->GetTargetByFilter(units, EnemiesOnly()), units[test.Expected]);
    }
}

TEST_F(TargetResolverTest, EveryResolverAnswersNoneWhenNoUnitPassesAndPicksOnlyPassingOnes)
{
    const auto allies = UnitsAt({1.0f, 2.0f}, 0);
    auto mixed = UnitsAt({4.0f, -4.0f}, 0);
    const auto enemy = UnitsAt({0.0f}, 1)[0];
    // The enemy goes between the allies, giving x = 4, 0, -4. An ally is thus outermost on either
    // side, and a resolver that ignored the filter while looking for an extreme would return the
    // wrong unit.
    mixed.insert(mixed.begin() + 1, enemy);
    for (const std::shared_ptr<ITargetResolver>& resolver :
         {std::shared_ptr<ITargetResolver>(Engine::MakeObject<LeftmostEnemyResolver>()),
          std::shared_ptr<ITargetResolver>(Engine::MakeObject<RightmostEnemyResolver>()),
          std::shared_ptr<ITargetResolver>(Engine::MakeObject<RandomEnemyResolver>())})
    {
        EXPECT_EQ(resolver->GetTargetByFilter(allies, EnemiesOnly()), nullptr);
        EXPECT_EQ(resolver->GetTargetByFilter({}, EnemiesOnly()), nullptr);
        EXPECT_EQ(resolver->GetTargetByFilter(mixed, EnemiesOnly()), enemy);
    }
}

TEST_F(TargetResolverTest, TheRandomResolverReachesEveryPassingUnit)
{
    const auto units = UnitsAt({0.0f, 1.0f, 2.0f});
    const auto resolver = Engine::MakeObject<RandomEnemyResolver>();
    // The set drops repeated picks. A null answer would count as an element of its own, so three
    // picks plus a null would also miss the expected size.
    std::set<ITargetable*> chosen;
    // With uniform draws, the chance that 200 of them miss one of the three units is about 3 *
    // (2/3)^200, far too small to make the test flaky.
    for (int draw = 0; draw < 200; ++draw)
        chosen.insert(resolver->GetTargetByFilter(units, EnemiesOnly()).get());
    EXPECT_EQ(chosen.size(), 3u);
}

} // namespace
} // namespace Cogfront::TargetResolverTests
