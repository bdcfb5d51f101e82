/*
 * Checks chests from authoring to opening, in two fixtures. ChestTest builds definitions, presets
 * and instances in code, claims them through the global claimer, and compares balances, signals,
 * queued windows and logged errors. Balance is what has been granted and Shown is what the player
 * has been shown so far, so the gap between them tells whether a window is still owed.
 * ChestContentTest writes JSON assets instead and loads them through the asset database. Expected
 * rewards are compared as the text made by Describe, where a trailing star marks a claimed reward.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/chests/ChestRewardClaimer.h"
#include "gameplay/chests/ChestRewardDefinition.h"
#include "gameplay/chests/ChestRewardPreset.h"
#include "gameplay/claiming/DelayedWindowClaimResultContextPart.h"
#include "gameplay/testing/ClaimingTestSupport.h"
#include "data/testing/ContentFixture.h"
#include "platform/assets/ValidationResult.h"
#include "rewards/generators/BundleDefinition.h"
#include "rewards/generators/CurrencyRewardPreset.h"

namespace Cogfront::ChestTests
{
namespace
{

using Testing::Describe;
using Vesk::Rewards::Generators::ARewardPreset;
using Vesk::Rewards::Testing::MakeMulti;
using Vesk::Rewards::Testing::Named;

// Rolls a named reward.
class NamedPreset : public ARewardPreset
{
public:
    explicit NamedPreset(std::string name) : Name(std::move(name)) {}
    std::string Name;
    // Succeeds whatever the flag and context are, so a failure in a test that uses it comes from
    // claiming, not from generating.
    bool TryGenerateReward(RewardPtr& reward, bool, const ContextPtr&) override
    {
        reward = Named(Name);
        return true;
    }
};

// The drop-definition chest completed only as far as the family goes.
class DropChest : public ABaseChestWReward
{
};

class ChestTest : public Testing::ClaimingFixture
{
protected:
    void TearDown() override
    {
        // Chests that hold themselves keep each other alive through their presets.
        for (const auto& preset : chestPresets)
            preset->m_ChestDefinition = nullptr;
        ClaimingFixture::TearDown();
    }

    // A chest whose contents are a bundle of the presets.
    static Engine::Ptr<ChestDefinition> Chest(const std::string& id, std::vector<Engine::Ptr<ARewardPreset>> presets)
    {
        // The links run from chest to bundle to record to preset. An empty preset list still gives
        // the chest a generator, just one with no records.
        auto chest = Engine::MakeObject<ChestDefinition>();
        chest->SetSaveID(id);
        chest->m_ChestVisual = Engine::MakeObject<ChestVisualDefinition>();
        auto contents = Engine::MakeObject<Vesk::Rewards::Generators::BundleDefinition>();
        for (auto& preset : presets)
            contents->Records().push_back(Engine::MakeObject<Vesk::Rewards::Generators::GeneratorRecord>(preset));
        chest->m_RewardGenerator = contents;
        return chest;
    }
    Engine::Ptr<ARewardPreset> CoinsPreset(double amount) const
    {
        auto preset = Engine::MakeObject<Vesk::Rewards::Generators::CurrencyRewardPreset>();
        preset->SetCurrency(coins);
        preset->SetAmount(amount);
        return preset;
    }
    // Chest presets should be made here and not directly: the list this fills is what TearDown
    // walks to cut ownership loops.
    Engine::Ptr<ChestRewardPreset> ChestPreset(Engine::Ptr<ChestDefinition> chest, int32_t amount = 1)
    {
        auto preset = Engine::MakeObject<ChestRewardPreset>();
        preset->m_ChestDefinition = std::move(chest);
        preset->m_Amount = amount;
        chestPresets.push_back(preset);
        return preset;
    }
    static Engine::Ptr<ChestRewardInstance> Instance(Engine::Ptr<ChestDefinition> chest)
    {
        return Engine::MakeObject<ChestRewardInstance>(std::move(chest));
    }

    // Presets whose chest pointer TearDown clears. Without that, chest, bundle, record and preset
    // would own one another in a ring and outlive the test.
    std::vector<Engine::Ptr<ChestRewardPreset>> chestPresets;
};

// Coins start at 100. The gold chest gives 10, and the gold chest nested in outer gives 10 more,
// hence 120 before any window has been closed.
TEST_F(ChestTest, ChestsGrantTheirContentsAtOnceAndQueueAWindowEachInPartOrder)
{
    const auto gold = Chest("gold", {CoinsPreset(10)});
    const auto outer = Chest("outer", {ChestPreset(gold)});
    std::vector<std::string> signals;
    claimer->RewardClaimedSignal().AddListener(
        [&](const RewardPtr& reward, bool, const Engine::Ptr<Vesk::Rewards::ClaimResultContext>&) {
            signals.push_back(Describe(reward));
        });

    // Signals run from the inside out: gold's coins first, then the coins of the gold nested in
    // outer, then outer's own contents (that nested chest), and last the whole reward.
    const auto reward = MakeMulti({Instance(gold), Instance(outer), Gems(1)});
    EXPECT_TRUE(claimer->TryClaim(reward, Engine::MakeObject<ClaimMetaData>(ClaimWindowBehavior::ShowBoth), true));
    EXPECT_EQ(Balance(coins), 120) << "both chests' contents, the nested one too, are granted at once";
    EXPECT_EQ(signals, (std::vector<std::string>{"10 coins*", "10 coins*", "chest gold*",
                                                 "[chest gold*, chest outer*, 1 gems*]*"}))
        << "contents signal before the reward that held them";

    Step(3);
    // The first window belongs to the reward as a whole. Closing it brings the shown gems to 6,
    // while the shown coins wait at 100 for the chest windows.
    ASSERT_EQ(OpenWindow(), "Claim");
    EXPECT_EQ(OpenContext()->Reward(), reward);
    CloseOpenWindow();
    EXPECT_EQ(Shown(gems), 6);
    EXPECT_EQ(Shown(coins), 100) << "chest contents are shown by their own windows";

    // One window per chest, in the order of the parts; the nested chest's after its holder's.
    std::vector<std::string> opened;
    // Runs until no claim window follows. Three are expected: gold's coins, outer's contents, and
    // the coins of the nested gold, which together raise the shown coins to 120.
    while (OpenWindow() == "Claim")
    {
        const auto context = OpenContext();
        opened.push_back(Describe(context->Reward()));
        EXPECT_TRUE(context->TypedMetaData()->OpenWindow());
        EXPECT_EQ(context->TypedMetaData()->ClaimWindowBehavior(), ClaimWindowBehavior::ShowOnlySummary);
        CloseOpenWindow();
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"10 coins*", "chest gold*", "10 coins*"}));
    EXPECT_EQ(Shown(coins), 120);
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

// The chest must be all or nothing: it holds 10 coins and a refused relic, and the coins must not
// be granted either.
TEST_F(ChestTest, AChestWhoseContentsCannotBeClaimedStaysUnclaimedWithNothingGranted)
{
    spots->Refused = {"relic"};
    const auto cursed = Instance(Chest("cursed", {CoinsPreset(10), Engine::MakeObject<NamedPreset>("relic")}));
    // The gems are granted although the claim asks for everything, so the claim-all check up front
    // let this reward through. The chest turns its contents down later, during its own claim,
    // which is why the logged error carries the chest claimer's header.
    EXPECT_FALSE(claimer->TryClaim(MakeMulti({cursed, Gems(1)}), nullptr, true));
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"[ChestClaimer] Unable to claim all rewards"});
    EXPECT_FALSE(cursed->IsClaimed());
    EXPECT_EQ(Balance(coins), 100);
    EXPECT_EQ(Balance(gems), 6) << "the rest of the reward is granted";

    // Opening works once per instance: coins go from 100 to 110 and the second try adds nothing. A
    // copy of the opened chest starts unclaimed again.
    const auto opened = Instance(Chest("plain", {CoinsPreset(10)}));
    EXPECT_TRUE(claimer->TryClaim(opened, nullptr, true));
    EXPECT_FALSE(claimer->TryClaim(opened, nullptr, true)) << "a claimed chest is refused";
    EXPECT_EQ(Balance(coins), 110);
    EXPECT_FALSE(opened->GetCopy(true)->IsClaimed());
}

TEST_F(ChestTest, AChestPresetGivesItsAmountOfChests)
{
    const auto chest = Chest("box", {});
    // Zero and negative amounts still count as generated: the call returns true with an empty
    // reward, not a null one.
    for (const auto& [amount, expected] : std::vector<std::pair<int32_t, std::string>>{
             {0, "[]"}, {-1, "[]"}, {1, "[chest box]"}, {3, "[chest box, chest box, chest box]"}})
    {
        RewardPtr reward;
        EXPECT_TRUE(ChestPreset(chest, amount)->TryGenerateReward(reward, true, nullptr));
        EXPECT_EQ(Describe(reward), expected) << amount;
    }
}

// A chest inside itself is reported when authoring is validated, but claiming must also end by
// itself, since validation does not stop such a chest from being opened.
TEST_F(ChestTest, AChestThatCanHoldItselfIsACycleAndOpensOnlySoDeepInsideItself)
{
    const auto self = Chest("self", {CoinsPreset(5)});
    const auto contents =
        std::dynamic_pointer_cast<Vesk::Rewards::Generators::BundleDefinition>(self->RewardGenerator());
    // The preset needs the finished chest, so the loop can be closed only after the chest exists.
    contents->Records().push_back(Engine::MakeObject<Vesk::Rewards::Generators::GeneratorRecord>(ChestPreset(self)));
    Engine::ValidationResult validation;
    contents->ValidateAuthoring(validation);
    ASSERT_EQ(validation.Messages().size(), 1u);
    EXPECT_EQ(validation.Messages()[0].Message, "Contains cyclic reference!");
    EXPECT_EQ(validation.Messages()[0].Severity, Engine::ValidationSeverity::Error);

    const auto chest = Instance(self);
    // The claim reports failure because of the chest that lies too deep, yet the outermost chest
    // counts as claimed and the coins granted on the way down are kept.
    EXPECT_FALSE(claimer->TryClaim(chest, nullptr, true));
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"[ChestClaimer] Chest 'self' lies deeper than 8 chests inside one another - "
                                       "not opened"});
    // With a limit of 8, eight chests open and give 5 coins each: 100 + 40 = 140. The ninth is the
    // one named in the error.
    EXPECT_EQ(Balance(coins), 100 + 5 * ChestRewardClaimer::MAX_CLAIM_DEPTH);
    EXPECT_TRUE(chest->IsClaimed());
}

// The item count is 1 without a drop and 1 in amount mode One. In Linear mode, a drop of 2 to 5
// counts as its upper end, 5.
TEST_F(ChestTest, ADropChestCountsTheItemsOfItsDropAndYieldsNoInstance)
{
    const auto chest = Engine::MakeObject<DropChest>();
    EXPECT_EQ(chest->LocalizationItemCount(), 1);
    auto drop = Engine::MakeObject<ChestRewardDefinition>(chest, 2, 5);
    chest->ChestDropDefinition = drop;
    EXPECT_EQ(chest->LocalizationItemCount(), 1) << "amount mode One";
    drop->RandomAmountMode = Vesk::Rewards::RandomAmountMode::Linear;
    EXPECT_EQ(chest->LocalizationItemCount(), 5);
    EXPECT_EQ(Describe(drop->CreateReward(true)), "Empty");
    // The drop was made with the chest and the chest holds the drop, so the link is cut here to
    // let both be freed.
    chest->ChestDropDefinition = nullptr;
}

class ChestContentTest : public Vesk::Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        // The "$type" names in the JSON below resolve through the global registry, so the gameplay
        // types must be in it before anything loads.
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
    }
};

// Box takes its contents from Contents, whose preset gives Box again, so the references form a
// loop across two files.
TEST_F(ChestContentTest, AuthoredChestsReadTheirContentsAndAChestInsideItsOwnContentsIsACycle)
{
    Write("Box.json", R"({"$type": "Cogfront.ChestDefinition", "_UniqueID": "box", "_NameLocalized": "Chests/Box",
        "_RewardGenerator": {"$ref": "Contents"}, "_ChestVisual": {"$ref": "BoxLook"}})");
    Write("BoxLook.json", R"({"$type": "Cogfront.ChestVisualDefinition"})");
    Write("Contents.json", R"({"$type": "Vesk.Rewards.Generators.BundleDefinition", "_Records": [
        {"_Preset": {"$type": "Cogfront.ChestRewardPreset", "_ChestDefinition": {"$ref": "Box"}, "_Amount": 2}}]})");
    Write("Hollow.json", R"({"$type": "Cogfront.ChestDefinition", "_UniqueID": "hollow"})");
    // Four files, four loaded assets: the loop and the missing generator are logged as errors but
    // do not keep an asset from loading.
    EXPECT_EQ(database->LoadAll(), 4);

    const std::string header = "[AssetDatabase] Asset '";
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{header + "Contents.json' (BundleDefinition): Contains cyclic reference!",
                                        header + "Hollow.json' (ChestDefinition): Chest has no reward generator!"}));
    const auto box = database->Get<ChestDefinition>("Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->UniqueID(), "box");
    EXPECT_EQ(box->ChestVisual(), database->Get<ChestVisualDefinition>("BoxLook"));
    ASSERT_NE(box->NameLocalized(), nullptr);
    EXPECT_EQ(box->NameLocalized()->Term(), "Chests/Box");
    // Generating makes two unopened boxes and stops there. A box's contents are not generated
    // along with it, so the loop does no harm at this point.
    EXPECT_EQ(Testing::Describe(box->GenerateReward()), "[chest box, chest box]");
}

} // namespace
} // namespace Cogfront::ChestTests
