/*
 * Rolls reward definitions and checks the reward trees they yield. The first fixture installs a
 * scripted random source for the length of a test, so an expected tree follows from the floats set
 * just before the call; the amount test swaps it for the seeded engine source. Trees are compared
 * as text, where Empty stands for a reward that grants nothing. The second fixture reads
 * definitions from JSON through the type registry and rolls what comes out, so authored data is
 * held to the same rules as definitions built in code.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/testing/ContentFixture.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/random/Random.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/EngineFixture.h"
#include "rewards/RewardsModule.h"
#include "rewards/core/EmptyRewardInstance.h"
#include "rewards/core/MultiRewardDefinitionWithGuarantee.h"
#include "rewards/core/MultiRewardInstance.h"
#include "rewards/testing/RewardTestDoubles.h"
#include "utils/random/RandomHelper.h"
#include "utils/testing/ScriptedRandom.h"

namespace Vesk::Rewards::DefinitionTests
{
namespace
{

using Interface::IRewardDefinition;
using Interface::IRewardInstance;
using Testing::DescribeReward;
using Testing::NamedRewardDefinition;
using Utils::Helpers::Random::RandomHelper::SetGlobalRng;
using Utils::Testing::ScriptedRandom;

// The defaults make a definition that passes its chance test without a draw, so a test that passes
// just a name need not script any floats for it.
Engine::Ptr<NamedRewardDefinition> Definition(std::string name, RandomMode mode = RandomMode::WithoutRandom,
                                              float probability = 1.0f)
{
    return Engine::MakeObject<NamedRewardDefinition>(std::move(name), mode, probability);
}

Engine::Ptr<MultiRewardDefinition> Multi(std::vector<Engine::Ptr<IRewardDefinition>> children)
{
    return Engine::MakeObject<MultiRewardDefinition>(std::make_shared<RewardDefinitionList>(std::move(children)));
}

// Every draw of the reward code comes from the shared random source, scripted here.
class RewardDefinitionTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the scripted source is installed
        // only while the engine fixture is in place.
        EngineFixture::SetUp();
        SetGlobalRng(random);
    }
    void TearDown() override
    {
        // The random source is shared by all reward code, so it has to be cleared here or the next
        // test would start with this test's script.
        SetGlobalRng(nullptr);
        EngineFixture::TearDown();
    }

    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
};

TEST_F(RewardDefinitionTest, AmountsFollowTheirMode)
{
    // This test needs real spreads of values, so it drops the scripted source and seeds the
    // engine's generator to make the draws repeatable.
    SetGlobalRng(nullptr);
    Engine::Random::InitState(11);
    auto linear = Definition("A");
    linear->RandomAmountMode = RandomAmountMode::Linear;
    linear->Min = 1;
    linear->Max = 3;
    // A set keeps one entry for each distinct amount, so 200 draws over three possible values show
    // both that each end is reached and that nothing falls outside.
    std::set<int32_t> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(linear->GetAmount());
    EXPECT_EQ(drawn, (std::set<int32_t>{1, 2, 3})) << "both ends included";

    // Cases with a single possible answer: where Min equals Max the mode makes no difference, and
    // One gives 1 even though its range is 3 to 7.
    const struct
    {
        RandomAmountMode mode;
        int32_t min, max, expected;
    } fixed[] = {
        {RandomAmountMode::Linear, 5, 5, 5},
        {RandomAmountMode::One, 3, 7, 1},
        {RandomAmountMode::Normal_999, 4, 4, 4},
    };
    for (const auto& c : fixed)
    {
        linear->RandomAmountMode = c.mode;
        linear->Min = c.min;
        linear->Max = c.max;
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(linear->GetAmount(), c.expected) << static_cast<int>(c.mode);
    }

    linear->RandomAmountMode = RandomAmountMode::Normal_60;
    linear->Min = 10;
    linear->Max = 12;
    drawn.clear();
    for (int i = 0; i < 200; ++i)
        drawn.insert(linear->GetAmount());
    EXPECT_EQ(drawn, (std::set<int32_t>{10, 11, 12}));

    linear->RandomAmountMode = static_cast<RandomAmountMode>(12);
    EXPECT_THROW(linear->GetAmount(), Engine::ArgumentOutOfRangeException);
}

TEST_F(RewardDefinitionTest, ChanceTestsDrawOnlyWhenTheOutcomeIsOpen)
{
    // The draw must lie strictly below the probability: at 50 percent, 0.49 scales to 49 and
    // passes, while 0.5 scales to 50 and fails. So a probability of 0 fails even on a draw of 0.
    // At or above the full chance no draw is taken, and a weighted definition fails its own test
    // without one, since a weight means something only next to its siblings.
    const struct
    {
        RandomMode mode;
        float probability;
        std::vector<float> draws;
        bool passes;
        int drawsTaken;
    } cases[] = {
        {RandomMode::WithoutRandom, 0.0f, {}, true, 0},        {RandomMode::PercentChance, 100.0f, {}, true, 0},
        {RandomMode::PercentChance, 150.0f, {}, true, 0},      {RandomMode::PercentChance, 0.0f, {0.0f}, false, 1},
        {RandomMode::PercentChance, 0.0f, {1.0f}, false, 1},   {RandomMode::PercentChance, 50.0f, {0.49f}, true, 1},
        {RandomMode::PercentChance, 50.0f, {0.5f}, false, 1},  {RandomMode::ZeroToOneChance, 1.0f, {}, true, 0},
        {RandomMode::ZeroToOneChance, 0.3f, {0.29f}, true, 1}, {RandomMode::ZeroToOneChance, 0.3f, {0.3f}, false, 1},
        {RandomMode::WeightedChance, 5.0f, {}, false, 0},
    };
    for (const auto& c : cases)
    {
        // Both the script and the counter are reset, so the count checked below belongs to this
        // case alone.
        random->Floats.assign(c.draws.begin(), c.draws.end());
        random->Draws = 0;
        auto definition = Definition("A", c.mode, c.probability);
        EXPECT_EQ(definition->ShouldPass(), c.passes) << static_cast<int>(c.mode) << " " << c.probability;
        EXPECT_EQ(random->Draws, c.drawsTaken) << static_cast<int>(c.mode) << " " << c.probability;
    }
    EXPECT_THROW(Definition("A", static_cast<RandomMode>(4))->ShouldPass(), Engine::ArgumentOutOfRangeException);
}

TEST_F(RewardDefinitionTest, CreateRewardNeverAnswersNullButTryCreateRewardDoes)
{
    // With a probability of 0 the test fails whatever is drawn, so no float is scripted.
    auto failing = Definition("A", RandomMode::PercentChance, 0.0f);
    // Starting from a real reward shows that a failed call overwrites the output with null instead
    // of leaving the old value there.
    Engine::Ptr<IRewardInstance> instance = Testing::Named("stale");
    EXPECT_FALSE(failing->TryCreateReward(instance));
    EXPECT_EQ(instance, nullptr);
    EXPECT_EQ(DescribeReward(failing->CreateReward(false)), "Empty");
    EXPECT_EQ(DescribeReward(failing->CreateReward(true)), "A") << "no chance test";

    // The amount asks for three rolls and each one yields nothing. All three are still made, and
    // the result is null, not a multi reward without children.
    auto nothing = Definition("A");
    nothing->YieldsNothing = true;
    nothing->RandomAmountMode = RandomAmountMode::Linear;
    nothing->Min = nothing->Max = 3;
    EXPECT_FALSE(nothing->TryCreateReward(instance));
    EXPECT_EQ(instance, nullptr) << "no empty multi instance";
    EXPECT_EQ(nothing->Rolls, 3);
    EXPECT_EQ(DescribeReward(nothing->CreateReward(false)), "Empty");

    // Several rolls are gathered in a multi reward, whereas a single roll is handed back as it is.
    auto three = Definition("A");
    three->RandomAmountMode = RandomAmountMode::Linear;
    three->Min = three->Max = 3;
    EXPECT_EQ(DescribeReward(three->CreateReward(false)), "[A, A, A]");
    EXPECT_EQ(DescribeReward(Definition("A")->CreateReward(false)), "A") << "one roll stays a leaf";
}

TEST_F(RewardDefinitionTest, MultiDefinitionsYieldPassingChildrenThenOneWeightedPick)
{
    auto weighted =
        Multi({Definition("A"), Definition("B", RandomMode::WeightedChance, 1.0f),
               Definition("C", RandomMode::WeightedChance, 3.0f), Definition("D", RandomMode::PercentChance, 0.0f)});
    // D's chance draw (1.0 -> 100, fails), then the pick: 0.25 of the total weight 4 is exactly B's bound.
    random->Floats = {1.0f, 0.25f};
    EXPECT_EQ(DescribeReward(weighted->CreateReward(false)), "[A, B]") << "a tie on a bound goes to the earlier";
    // The weights 1 and 3 give bounds at 1 and 4. A draw of 0.26 lands at 1.04, just past B's
    // bound, so C is picked. D again takes the first float.
    random->Floats = {1.0f, 0.26f};
    EXPECT_EQ(DescribeReward(weighted->CreateReward(false)), "[A, C]");

    // A multi definition keeps its brackets even around one child, unlike the single roll of a
    // plain definition. With a total weight of 0, or no children, nothing is picked and the result
    // is Empty.
    EXPECT_EQ(DescribeReward(Multi({Definition("W", RandomMode::WeightedChance, 2.0f)})->CreateReward(false)), "[W]");
    EXPECT_EQ(DescribeReward(Multi({Definition("A")})->CreateReward(false)), "[A]");
    EXPECT_EQ(DescribeReward(Multi({Definition("W", RandomMode::WeightedChance, 0.0f)})->CreateReward(false)), "Empty");
    EXPECT_EQ(DescribeReward(Multi({})->CreateReward(false)), "Empty");

    // Null children are skipped and logged once each, and the rest of the list is still rolled.
    EXPECT_EQ(DescribeReward(Multi({nullptr, Definition("A"), nullptr})->CreateReward(false)), "[A]");
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[MultiRewardDefinition] null reward!"), 2);
}

TEST_F(RewardDefinitionTest, GuaranteedRewardsTakeThePlaceOfTheFirstRolledRewardOneRollEach)
{
    // The base yields X and Y on every roll, so a change in the first place can come only from the
    // guarantees. The definition remembers how many it has handed out: G1, then G2, then none.
    auto base = Multi({Definition("X"), Definition("Y")});
    auto guaranteed = Engine::MakeObject<MultiRewardDefinitionWithGuarantee>(
        base, std::make_shared<RewardDefinitionList>(RewardDefinitionList{Definition("G1"), Definition("G2")}));
    EXPECT_EQ(DescribeReward(guaranteed->CreateReward(false)), "[G1, Y]");
    EXPECT_EQ(DescribeReward(guaranteed->CreateReward(false)), "[G2, Y]");
    EXPECT_EQ(DescribeReward(guaranteed->CreateReward(false)), "[X, Y]");
    EXPECT_EQ(DescribeReward(guaranteed->CreateReward(false)), "[X, Y]");

    // A guarantee whose own chance fails still uses up its turn, as an empty reward.
    auto failingGuarantee = Engine::MakeObject<MultiRewardDefinitionWithGuarantee>(
        Multi({}),
        std::make_shared<RewardDefinitionList>(RewardDefinitionList{Definition("G", RandomMode::PercentChance, 0.0f)}));
    random->Floats = {0.5f};
    EXPECT_EQ(DescribeReward(failingGuarantee->CreateReward(false)), "[Empty]");
    EXPECT_EQ(DescribeReward(failingGuarantee->CreateReward(false)), "Empty");
}

TEST_F(RewardDefinitionTest, CopiesAndSharedListsKeepTheirDocumentedIdentity)
{
    auto source = Multi({Definition("A")});
    source->SetRandomMode(RandomMode::PercentChance);
    source->SetProbability(40.0f);
    source->RandomAmountMode = RandomAmountMode::Linear;
    source->Min = 2;
    source->Max = 4;
    const auto copy = source->GetCopy();
    // The copy has its own list, so adding to one does not affect the other, but both lists point
    // at the same children, and a change to a child shows in both.
    EXPECT_NE(copy->RewardDefinitions, source->RewardDefinitions);
    EXPECT_EQ(*copy->RewardDefinitions, *source->RewardDefinitions) << "the same child objects";
    EXPECT_EQ(copy->RandomMode(), RandomMode::PercentChance);
    EXPECT_EQ(copy->Probability(), 40.0f);
    EXPECT_EQ(copy->RandomAmountMode, RandomAmountMode::Linear);
    EXPECT_EQ(copy->Min, 2);
    EXPECT_EQ(copy->Max, 4);
    // Built from a multi definition, the new one takes over that definition's list itself and does
    // not wrap it as a single child.
    EXPECT_EQ(Engine::MakeObject<MultiRewardDefinition>(Engine::Ptr<IRewardDefinition>(source))->RewardDefinitions,
              source->RewardDefinitions);

    auto inner = Testing::MakeMulti({Testing::Named("A")});
    inner->SetIsClaimed(true);
    auto outer = Testing::MakeMulti({inner, Engine::MakeObject<EmptyRewardInstance>()});
    // A deep copy makes new nodes and carries the claimed flags along, which is why the inner list
    // still has its star.
    const auto outerCopy = outer->GetCopy(true);
    EXPECT_EQ(DescribeReward(outerCopy), "[[A]*, Empty]");
    EXPECT_NE(std::dynamic_pointer_cast<MultiRewardInstance>(outerCopy)->Rewards()->front(), inner);
    std::vector<AnalyticsRewardData> rows;
    outer->PopulateAnalyticsRewardData(rows);
    EXPECT_EQ(rows, (std::vector<AnalyticsRewardData>{{"A", 1}})) << "each child's rows; an empty reward has none";

    // This constructor shares the list of the multi reward it is given, so the B added through
    // sharing appears in inner too.
    auto sharing = Engine::MakeObject<MultiRewardInstance>(Engine::Ptr<IRewardInstance>(inner));
    sharing->AddReward(Testing::Named("B"));
    EXPECT_EQ(DescribeReward(inner), "[A, B]*") << "adding to one adds to both";
}

// Authored definitions are read through the type registry; a mode outside its enumeration fails the asset.
class RewardDefinitionReadingTest : public Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        auto& types = Engine::TypeRegistry::Global();
        RegisterRewardsModule(types, reboots);
        // The test's own kind is registered as well, because the JSON below names it in its type
        // fields.
        types.Register<NamedRewardDefinition>("Tests.NamedRewardDefinition")
            .Base<ARandomAmountRewardDefinition>()
            .Factory();
    }

    // Wraps the given JSON in an object with one field, since the read call looks a field up by
    // name. Chest.json is only the name used in messages. The error count is copied out because
    // the context ends with this call.
    Engine::Ptr<IRewardDefinition> Read(const std::string& json, int& errors)
    {
        Engine::AssetLoadContext context(*database, Engine::TypeRegistry::Global(), "Chest.json", nullptr);
        Engine::Ptr<IRewardDefinition> definition;
        context.ReadPolymorphic(Engine::ParseJson(R"({"_Drop": )" + json + "}"), "_Drop", definition);
        errors = context.ErrorCount();
        return definition;
    }
};

TEST_F(RewardDefinitionReadingTest, AuthoredDefinitionsReadTheirConcreteKindsAndRefuseUnknownModes)
{
    int errors = 0;
    const auto definition = Read(R"({"$type": "Vesk.Rewards.MultiRewardDefinitionWithGuarantee",
        "RandomAmountMode": 1, "Min": 2, "Max": 2,
        "RewardDefinitions": [{"$type": "Tests.NamedRewardDefinition", "Name": "X"},
                              {"$type": "Tests.NamedRewardDefinition", "Name": "Y", "_randomMode": 1,
                               "_probability": 100}],
        "GuaranteedRewards": [{"$type": "Tests.NamedRewardDefinition", "Name": "G"}]})",
                                 errors);
    EXPECT_EQ(errors, 0);
    ASSERT_NE(definition, nullptr);
    // The amount is fixed at two, giving two rolls inside one outer list. G takes the place of X
    // in the first and is used up by the second, and Y at 100 passes both times.
    EXPECT_EQ(DescribeReward(definition->CreateReward(false)), "[[G, Y], [X, Y]]");

    // One bad mode sits on the definition itself and the other on a child inside a list, so an
    // error deep in the tree has to be counted too.
    for (const char* json : {R"({"$type": "Tests.NamedRewardDefinition", "_randomMode": 7})",
                             R"({"$type": "Vesk.Rewards.MultiRewardDefinition", "RewardDefinitions": [
                                    {"$type": "Tests.NamedRewardDefinition", "RandomAmountMode": 12}]})"})
    {
        // Clearing the log ties the check below to this input. It also means that after the loop
        // the log holds just the messages of the last one.
        log().Clear();
        Read(json, errors);
        EXPECT_GT(errors, 0) << json;
        EXPECT_TRUE(log().ContainsFragment("Chest.json")) << json;
    }
    EXPECT_TRUE(log().ContainsFragment("RandomAmountMode' must be 0 to 9, but is 12"));
}

} // namespace
} // namespace Vesk::Rewards::DefinitionTests
