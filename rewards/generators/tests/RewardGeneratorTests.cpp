/*
 * Checks what the generators, presets and modifiers produce, and which authoring mistakes are
 * reported when content loads. Small doubles replace real content: a preset that succeeds a set
 * number of times, one that merely holds a generator, and a bundle whose index is set by hand. The
 * fixture registers the module and seeds the random state, and its helpers build presets and
 * generators and turn rewards into short strings to compare. The content tests write JSON assets,
 * load them through the database and then read the log and the list of failed files.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "currency/model/CurrencyDefinitionDouble.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "data/testing/ContentFixture.h"
#include "platform/assets/ValidationResult.h"
#include "platform/random/Random.h"
#include "platform/reflection/TypeRegistry.h"
#include "rewards/RewardsModule.h"
#include "rewards/currency/CurrencyRewardInstance.h"
#include "rewards/generators/ARangeIndexBundleDefinition.h"
#include "rewards/generators/BundleRewardPreset.h"
#include "rewards/generators/CurrencyRewardMultiplierModifier.h"
#include "rewards/generators/CurrencyRewardPreset.h"
#include "rewards/generators/RangeCurrencyRewardPreset.h"
#include "rewards/generators/RollTableRewardPreset.h"
#include "rewards/testing/RewardTestDoubles.h"

namespace Vesk::Rewards::Generators::GeneratorTests
{
namespace
{

using CurrencyRewards::CurrencyDoubleRewardInstance;
using CurrencyRewards::CurrencyIntRewardInstance;
using CurrencySystem::CurrencyDefinitionDouble;
using CurrencySystem::CurrencyDefinitionInt;
using Testing::DescribeReward;
using RewardPtr = ARewardPreset::RewardPtr;

// Gives a reward of its name `Successes` times, then fails.
class ScriptedPreset : public ARewardPreset
{
public:
    // The default, 1 << 30, is over a billion successes, more than a test here uses up. Successes
    // is public, so a test can refill it between calls.
    explicit ScriptedPreset(std::string name, int successes = 1 << 30) : Name(std::move(name)), Successes(successes) {}
    std::string Name;
    int Successes;
    bool TryGenerateReward(RewardPtr& reward, bool, const ContextPtr&) override
    {
        // The count is compared before it drops: with 2, two calls give a reward and the third
        // gives none. Further calls push it below zero and keep failing.
        reward = Successes-- > 0 ? RewardPtr(Testing::Named(Name)) : nullptr;
        return reward != nullptr;
    }
};

// Generates through a generator it holds indirectly, as a chest holds the generator of its contents.
class HoldingPreset : public ARewardPreset
{
public:
    // A shared pointer, so a cycle built through it stays alive until the test clears this field.
    Engine::Ptr<ARewardGenerator> Held;
    bool TryGenerateReward(RewardPtr& reward, bool, const ContextPtr&) override
    {
        // Generates nothing, because the tests use this preset only for the generator it refers
        // to.
        reward = nullptr;
        return false;
    }
    void GetReferencedGenerators(std::vector<const ARewardGenerator*>& destList) const override
    {
        // Lends the raw pointer to the reference search, while Held keeps the ownership.
        destList.push_back(Held.get());
    }
};

// A context some generator could need.
class TierContext : public IRewardGeneratorContext
{
};

// A bundle whose index is set by the test.
class TierBundle : public ARangeIndexBundleDefinition<ARangeIndexBundleRecord>
{
public:
    using ARangeIndexBundleDefinition::TryGenerateReward;
    // Read at each generation, so a test can move the same bundle from one index to another
    // between calls.
    int32_t Tier = 0;
    int32_t MinIndex() const override { return 1; }
    int32_t MaxIndex() const override { return 10; }
    // This override would hide the base's overload that takes an index, so the `using` declaration
    // above brings it back; without it the call below would not compile.
    bool TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context) override
    {
        return TryGenerateReward(Tier, reward, simplify, context);
    }
};

class RewardGeneratorTest : public Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        // Content names its types in "$type", so they must be registered before a test loads
        // anything.
        RegisterRewardsModule(Engine::TypeRegistry::Global(), reboots);
        // A fixed seed repeats the same draws on each run, so a test of frequencies does not pass
        // one time and fail the next.
        Engine::Random::InitState(5);
    }

    // The two kinds of preset have different setters, so the branch is chosen at compile time. A
    // range gets `amount` as both bounds, which leaves the draw a single outcome and lets a test
    // check the rounding alone.
    template <class TPreset = CurrencyRewardPreset>
    static Engine::Ptr<TPreset> CurrencyPreset(Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition> currency,
                                               double amount)
    {
        auto preset = Engine::MakeObject<TPreset>();
        preset->SetCurrency(std::move(currency));
        if constexpr (std::is_same_v<TPreset, CurrencyRewardPreset>)
            preset->SetAmount(amount);
        else
            preset->SetAmounts(amount, amount);
        return preset;
    }

    // A generator with one record per preset (with that frequency in a roll table).
    template <class TGenerator = RollTableDefinition>
    static Engine::Ptr<TGenerator> Generator(std::vector<std::pair<Engine::Ptr<ARewardPreset>, float>> presets)
    {
        // The record type is worked out from the generator's own list: value_type is the pointer,
        // element_type the record. One helper can thus build both roll tables and bundles.
        auto generator = Engine::MakeObject<TGenerator>();
        using Record = typename std::remove_reference_t<decltype(generator->Records())>::value_type::element_type;
        // Bound by non-const reference, because each preset is moved into its record.
        for (auto& [preset, frequency] : presets)
        {
            auto record = Engine::MakeObject<Record>(std::move(preset));
            // Records of other kinds have no frequency, so the number in the pair goes unused; the
            // bundle tests pass 0.
            if constexpr (std::is_same_v<Record, RollTableRecord>)
                record->SetFrequency(frequency);
            generator->Records().push_back(std::move(record));
        }
        return generator;
    }

    // Uses EXPECT_TRUE because the fatal ASSERT macros need a function that returns void. After a
    // failure the test goes on with whatever reward came back, possibly null.
    static RewardPtr Generate(ARewardPreset& preset)
    {
        RewardPtr reward;
        EXPECT_TRUE(preset.TryGenerateReward(reward, false, nullptr));
        return reward;
    }

    // A currency reward as "12 coins", anything else as DescribeReward shows it.
    static std::string Amount(const RewardPtr& reward)
    {
        // A null reward or one of another kind fails both casts and ends up at DescribeReward.
        if (auto whole = std::dynamic_pointer_cast<CurrencyIntRewardInstance>(reward))
            return std::to_string(whole->Value()) + " " + whole->CurrencyDefinition()->UniqueID();
        if (auto fraction = std::dynamic_pointer_cast<CurrencyDoubleRewardInstance>(reward))
            return fmt::format("{} {}", fraction->Value(), fraction->CurrencyDefinition()->UniqueID());
        return DescribeReward(reward);
    }

    // GoogleTest builds a new fixture object for each test, so the currencies are not shared
    // between tests.
    Engine::Ptr<CurrencyDefinitionInt> coins = CurrencyTesting::MakeCurrency<CurrencyDefinitionInt>("coins");
    Engine::Ptr<CurrencyDefinitionDouble> dust = CurrencyTesting::MakeCurrency<CurrencyDefinitionDouble>("dust");
};

TEST_F(RewardGeneratorTest, CurrencyPresetsMakeWholeAmountsForIntCurrencies)
{
    const auto fixedCoins = CurrencyPreset(coins, 2.7);
    EXPECT_EQ(Amount(Generate(*fixedCoins)), "2 coins");
    EXPECT_EQ(fixedCoins->Amount(), 3.0) << "shown rounded, generated truncated";
    EXPECT_EQ(Amount(Generate(*CurrencyPreset(dust, 2.7))), "2.7 dust");

    // The two halves pin down the rounding: to even gives 2 and 4, whereas rounding halves up
    // would give 3 and 4.
    EXPECT_EQ(Amount(Generate(*CurrencyPreset<RangeCurrencyRewardPreset>(coins, 2.5))), "2 coins");
    EXPECT_EQ(Amount(Generate(*CurrencyPreset<RangeCurrencyRewardPreset>(coins, 3.5))), "4 coins");
    EXPECT_EQ(Amount(Generate(*CurrencyPreset<RangeCurrencyRewardPreset>(dust, 2.5))), "2.5 dust");

    // Starts as a real reward, so the null check shows that the failed call cleared it.
    RewardPtr none = Testing::Named("stale");
    EXPECT_FALSE(CurrencyPreset(nullptr, 5.0)->TryGenerateReward(none, false, nullptr));
    EXPECT_EQ(none, nullptr);
}

TEST_F(RewardGeneratorTest, ARollTablePresetOfAmountOneGivesTheRolledInstanceItself)
{
    RollTableRewardPreset preset;
    preset.SetGenerator(Generator({{CurrencyPreset(coins, 5.0), 1.0f}}));
    EXPECT_EQ(Amount(Generate(preset)), "5 coins");
    preset.SetAmount(2);
    // Two rolls come back inside a multi reward, where DescribeReward shows each currency as "?".
    // Simplifying then sums them, 5 + 5, and the result is a single currency reward again.
    EXPECT_EQ(DescribeReward(Generate(preset)), "[?, ?]");
    RewardPtr simplified;
    ASSERT_TRUE(preset.TryGenerateReward(simplified, true, nullptr));
    EXPECT_EQ(Amount(simplified), "10 coins");
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

TEST_F(RewardGeneratorTest, AMultiplierChangesOnlyTheCurrencies)
{
    // A bundle gives its records together and in order, so one modifier meets both a currency and
    // a reward that has none: 10 coins double to 20 and the chest stays as it was.
    BundleRewardPreset preset;
    preset.SetGenerator(Generator<BundleDefinition>(
        {{CurrencyPreset(coins, 10.0), 0.0f}, {Engine::MakeObject<ScriptedPreset>("chest"), 0.0f}}));
    auto multiplier = Engine::MakeObject<CurrencyRewardMultiplierModifier>();
    multiplier->SetMultiplier(2.0);
    preset.SetModifier(multiplier);
    const auto reward = std::dynamic_pointer_cast<MultiRewardInstance>(Generate(preset));
    ASSERT_NE(reward, nullptr);
    ASSERT_EQ(reward->Rewards()->size(), 2u);
    EXPECT_EQ(Amount((*reward->Rewards())[0]), "20 coins");
    EXPECT_EQ(Amount((*reward->Rewards())[1]), "chest");

    // 7 times 1.5 is 10.5, and the int ends at 10. The call answers false yet has changed `shown`,
    // so false must not be read as "left unchanged".
    int32_t shown = 7;
    multiplier->SetMultiplier(1.5);
    EXPECT_FALSE(multiplier->TryModifyDisplayValue(shown));
    EXPECT_EQ(shown, 10);
}

TEST_F(RewardGeneratorTest, FewerRewardsThanTheAmountAreLoggedAndTheRestIsGiven)
{
    // The test keeps its own pointer to the preset, so that it can refill the count after the
    // table has taken the preset in.
    const auto limited = Engine::MakeObject<ScriptedPreset>("gem", 2);
    RollTableRewardPreset preset;
    preset.SetGenerator(Generator({{limited, 1.0f}}));
    preset.SetAmount(3);
    // The third roll fails, yet the preset still succeeds with the two gems it has; the shortfall
    // shows only in the log.
    EXPECT_EQ(DescribeReward(Generate(preset)), "[gem, gem]");
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"RollTableRewardPreset: Failed to generate all rewards (2/3)"});

    // The rolls above used up the count, so it is set again before each of the next two batches.
    limited->Successes = 1;
    std::vector<RewardPtr> partial;
    // The generator itself does answer false for a partial batch, but leaves the one reward it
    // made in the list.
    EXPECT_FALSE(preset.Generator()->TryGenerateRewards(3, partial, false, nullptr));
    EXPECT_EQ(partial.size(), 1u);
    limited->Successes = 1;
    // GenerateRewards is stricter: with one success out of three it gives back an empty list. That
    // also spends the count, so the single generation after it fails and is shown as "Empty".
    EXPECT_TRUE(preset.Generator()->GenerateRewards(3, false, nullptr).empty());
    EXPECT_EQ(DescribeReward(preset.Generator()->GenerateReward(false, nullptr)), "Empty");
}

TEST_F(RewardGeneratorTest, ARollTableDrawsItsRecordsByFrequency)
{
    const auto table =
        Generator({{Engine::MakeObject<ScriptedPreset>("A"), 1.0f}, {Engine::MakeObject<ScriptedPreset>("B"), 3.0f}});
    int drawsOfB = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i)
        drawsOfB += DescribeReward(table->GenerateReward(false, nullptr)) == "B" ? 1 : 0;
    // B holds 3 of 4 shares, so 0.75 is expected. Over 4000 draws the standard deviation is about
    // 0.007, which makes the tolerance of 0.03 more than four of them.
    EXPECT_NEAR(static_cast<double>(drawsOfB) / draws, 0.75, 0.03);

    std::vector<float> probabilities;
    table->CalculateProbabilities(probabilities);
    // Exact comparison works here because 1/4 and 3/4 have exact float values.
    EXPECT_EQ(probabilities, (std::vector<float>{0.25f, 0.75f}));
}

TEST_F(RewardGeneratorTest, AdaptiveWeightsGiveASampleGroupedByRecord)
{
    const auto table = Generator({{Engine::MakeObject<ScriptedPreset>("A"), 1.0f},
                                  {Engine::MakeObject<ScriptedPreset>("B"), 1.0f},
                                  {Engine::MakeObject<ScriptedPreset>("C"), 1.0f}});
    table->SetUseAdaptiveWeights(true);
    // A strong pull toward the records given least: each once.
    table->SetSkewnessCoefficient(20.0f);
    // The order A, B, C comes from generating record by record in list order. Independent draws
    // would give this very list once in 27 tries, so five rounds in a row rule out luck.
    for (int round = 0; round < 5; ++round)
    {
        std::vector<RewardPtr> rewards;
        ASSERT_TRUE(table->TryGenerateRewards(3, rewards, false, nullptr));
        EXPECT_EQ(DescribeReward(Testing::MakeMulti(rewards)), "[A, B, C]");
    }
}

TEST_F(RewardGeneratorTest, ARangeIndexBundleGivesTheRecordAnIndexBelongsTo)
{
    auto bundle = Engine::MakeObject<TierBundle>();
    // A record covers the indices from its own up to the next record's: 1 to 4 are "first", 5 to 9
    // "second", and 10 or more "third".
    for (const auto& [index, name] :
         std::vector<std::pair<int32_t, std::string>>{{1, "first"}, {5, "second"}, {10, "third"}})
        bundle->Records().push_back(
            Engine::MakeObject<ARangeIndexBundleRecord>(index, Engine::MakeObject<ScriptedPreset>(name)));
    // The list tries both sides of each boundary and goes beyond both ends: 0 lies below the first
    // record and gives "Empty", while 25 still gives the last one.
    for (const auto& [tier, expected] : std::vector<std::pair<int32_t, std::string>>{
             {0, "Empty"}, {1, "first"}, {4, "first"}, {5, "second"}, {9, "second"}, {10, "third"}, {25, "third"}})
    {
        bundle->Tier = tier;
        EXPECT_EQ(DescribeReward(bundle->GenerateReward(false, nullptr)), expected) << tier;
    }
    // Starts at -1 so that both calls can be seen to write it. Index 7 belongs to the record that
    // starts at 5, at position 1. The failed lookup sets 0, which is also a valid position, so the
    // answer must be checked before the position is used.
    int32_t position = -1;
    EXPECT_TRUE(bundle->TryGetRecordIndex(7, position));
    EXPECT_EQ(position, 1);
    EXPECT_FALSE(bundle->TryGetRecordIndex(0, position));
    EXPECT_EQ(position, 0);
}

TEST_F(RewardGeneratorTest, AContextOfAnotherKindIsReported)
{
    Engine::Ptr<TierContext> tier;
    EXPECT_TRUE(ARewardGenerator::ValidateContext(std::make_shared<TierContext>(), tier));
    EXPECT_NE(tier, nullptr);
    // `tier` still holds the context of the first call, so the null check below shows that a
    // failed validation clears it.
    EXPECT_FALSE(ARewardGenerator::ValidateContext(nullptr, tier));
    EXPECT_EQ(tier, nullptr);
    // A single message is expected, so the successful call must have logged nothing.
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"[Reward Generator] Invalid context provided, missing 'TierContext'"});
}

TEST_F(RewardGeneratorTest, CyclesAndDoubtfulRecordsAreReportedWhenTheContentLoads)
{
    // Gives the JSON of a preset that refers to a table by asset name, which lets two files point
    // at each other.
    const auto rollTablePreset = [](const std::string& target) {
        return R"({"$type": "Vesk.Rewards.Generators.RollTableRewardPreset", "_Generator": {"$ref": ")" + target +
               R"("}})";
    };
    Write("Loop.json", R"({"$type": "Vesk.Rewards.Generators.RollTableDefinition", "_Records": [
        {"_Preset": )" + rollTablePreset("Back") +
                           R"(, "_Frequency": 2}]})");
    // Closes the loop: Back leads to Loop and Loop to Back, so each can reach itself. The one
    // empty preset here is within the limit and brings no warning.
    Write("Back.json", R"({"$type": "Vesk.Rewards.Generators.RollTableDefinition", "_Records": [
        {"_Preset": {"$type": "Vesk.Rewards.Generators.EmptyRewardPreset"}}, {"_Preset": )" +
                           rollTablePreset("Loop") + R"(}]})");
    // Leads into the cycle without being part of it.
    Write("Entry.json", R"({"$type": "Vesk.Rewards.Generators.BundleDefinition", "_Records": [
        {"_Preset": )" + rollTablePreset("Back") +
                            R"(}]})");
    // A record written as {} keeps the empty preset from its constructor, so two of them exceed
    // the limit of one, while the null entry sets off the other warning.
    Write("Doubtful.json", R"({"$type": "Vesk.Rewards.Generators.BundleDefinition",
        "_Records": [{}, null, {}]})");
    // All four files count here, although Back and Loop are listed as failed below. Entry appears
    // in neither log list, since nothing leads back to it.
    EXPECT_EQ(database->LoadAll(), 4);

    const std::string header = "[AssetDatabase] Asset '";
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{header + "Back.json' (RollTableDefinition): Contains cyclic reference!",
                                        header + "Loop.json' (RollTableDefinition): Contains cyclic reference!"}));
    EXPECT_EQ(log().Messages(Engine::LogLevel::Warning),
              (std::vector<std::string>{header + "Doubtful.json' (BundleDefinition): Contains null entries!",
                                        header + "Doubtful.json' (BundleDefinition): Should not contain more than "
                                                 "one empty record!"}));
    EXPECT_EQ(database->FailedFiles(), (std::vector<std::string>{"Back.json", "Loop.json"}));
    // Warnings do not reject an asset: Doubtful can be fetched and generates from its two real
    // records, passing over the null one.
    const auto doubtful = database->Get<BundleDefinition>("Doubtful");
    ASSERT_NE(doubtful, nullptr);
    EXPECT_EQ(DescribeReward(doubtful->GenerateReward(false, nullptr)), "[Empty, Empty]");
}

TEST_F(RewardGeneratorTest, AuthoredPresetsAreReadAndAnUnknownDistributionRefused)
{
    // The files below refer to "coins", so the currency is added before they are loaded.
    ASSERT_TRUE(database->Add(coins, "coins"));
    Write("Pouch.json", R"({"$type": "Vesk.Rewards.Generators.BundleDefinition", "_Records": [
        {"_Preset": {"$type": "Vesk.Rewards.Generators.CurrencyRewardPreset", "_Currency": {"$ref": "coins"},
            "_Amount": 3, "_Modifier": {"$type": "Vesk.Rewards.Generators.CurrencyRewardMultiplierModifier",
            "_Multiplier": 2}}},
        {"_Preset": {"$type": "Vesk.Rewards.Generators.RangeCurrencyRewardPreset", "_Currency": {"$ref": "coins"},
            "_MinAmount": 4, "_MaxAmount": 4, "_Distribution": 6}}]})");
    // 13 is one past the last distribution, and the error inside this nested preset fails the
    // whole asset.
    Write("Odd.json", R"({"$type": "Vesk.Rewards.Generators.BundleDefinition", "_Records": [
        {"_Preset": {"$type": "Vesk.Rewards.Generators.RangeCurrencyRewardPreset", "_Distribution": 13}}]})");
    EXPECT_EQ(database->LoadAll(), 1);
    EXPECT_EQ(database->FailedFiles(), std::vector<std::string>{"Odd.json"});

    const auto pouch = database->Get<BundleDefinition>("Pouch");
    ASSERT_NE(pouch, nullptr);
    // The first record gives 3 coins doubled to 6 and the second gives 4, as both its bounds are
    // 4; simplifying sums them to 10.
    EXPECT_EQ(Amount(pouch->GenerateReward(true, nullptr)), "10 coins");
}

TEST_F(RewardGeneratorTest, TheCycleCheckFollowsPresetsThatHoldGenerators)
{
    // Builds the ring outer, holding, bundle, back, outer. Held is filled last, because `back`
    // needs `outer` and `outer` needs `holding` to exist first.
    auto holding = Engine::MakeObject<HoldingPreset>();
    const auto outer = Generator({{holding, 1.0f}});
    auto back = Engine::MakeObject<RollTableRewardPreset>();
    back->SetGenerator(outer);
    holding->Held = Generator<BundleDefinition>({{back, 0.0f}});

    Engine::ValidationResult result;
    // Validates the object directly, without a database. The ring closes only through Held, so the
    // message proves that the search follows GetReferencedGenerators.
    outer->ValidateAuthoring(result);
    ASSERT_EQ(result.Messages().size(), 1u);
    EXPECT_EQ(result.Messages()[0].Message, "Contains cyclic reference!");
    EXPECT_EQ(result.Messages()[0].Severity, Engine::ValidationSeverity::Error);

    // `entry` leads into the ring without being part of it. The search must come to an end despite
    // the ring, answer false for `entry` itself, and still find the bundle held deep inside.
    auto into = Engine::MakeObject<RollTableRewardPreset>();
    into->SetGenerator(outer);
    const auto entry = Generator({{into, 1.0f}});
    EXPECT_FALSE(entry->ContainsReference(entry.get()));
    EXPECT_TRUE(entry->ContainsReference(holding->Held.get()));
    holding->Held = nullptr; // breaks the test's own cycle of shared pointers
}

} // namespace
} // namespace Vesk::Rewards::Generators::GeneratorTests
