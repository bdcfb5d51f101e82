/*
 * Writes small JSON assets, loads them through the asset database and checks what battle pass and
 * season objects hold afterwards. Two tests let a referenced asset fail to load and expect the
 * referring object to survive with a null in its place; the third releases a season definition's
 * references. The file names begin with letters that put the referring asset ahead of the one it
 * refers to.
 */
#include <gtest/gtest.h>

#include "data/testing/ContentFixture.h"
#include "liveops/LiveopsModule.h"
#include "liveops/seasons/BattlePassGlobalData.h"
#include "liveops/seasons/BattlePassSeasonTemplate.h"
#include "liveops/seasons/SeasonDefinition.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Seasonality::BattlePassAuthoringTests
{
namespace
{

class BattlePassAuthoringTest : public Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then the liveops types are registered, before a test
        // loads JSON that names them in "$type".
        ContentFixture::SetUp();
        LiveOps::RegisterLiveopsModule(Engine::TypeRegistry::Global(), reboots);
    }
};

TEST_F(BattlePassAuthoringTest, ASkipCostWhoseCurrencyFailsToLoadLeavesTheTiersUnskippable)
{
    // Read before the currency, which then fails without its "_UniqueID".
    Write("A_Pass.json", R"({"$type": "Vesk.Seasonality.BattlePassSeasonTemplate", "guid": "g-pass",
        "_UniqueID": "pass", "_SkipTierCost": {"_Currency": {"$ref": "g-lost"}, "_Amount": 3}})");
    Write("B_Lost.json", R"({"$type": "Vesk.CurrencySystem.CurrencyDefinitionInt", "guid": "g-lost"})");
    database->LoadAll();

    // Confirms that the currency really failed, as otherwise the null checked below would prove
    // nothing about the failure.
    ASSERT_EQ(database->Find("g-lost"), nullptr);
    const auto pass = database->Get<BattlePassSeasonTemplate>("g-pass");
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->SkipTierCost().Currency(), nullptr);
    // The amount outlives the lost currency, so a cost of 3 alone must not make the tiers
    // skippable.
    EXPECT_EQ(pass->SkipTierCost().DoubleAmount(), 3.0);
    EXPECT_FALSE(pass->AreTiersSkippable());
}

TEST_F(BattlePassAuthoringTest, PassDataWhoseSeasonModuleFailsToLoadIsLeftWithoutIt)
{
    // Read before the module identifiers, the second of which then fails with a bad "_UniqueID".
    Write("A_Global.json", R"({"$type": "Vesk.Seasonality.BattlePassGlobalData", "guid": "g-global",
        "_PassData": [{"_SeasonModuleID": {"$ref": "g-kept"}}, {"_SeasonModuleID": {"$ref": "g-lost"}}]})");
    Write("B_Kept.json", R"({"$type": "Vesk.Seasonality.SeasonModuleID", "guid": "g-kept", "_UniqueID": "kept"})");
    Write("C_Lost.json", R"({"$type": "Vesk.Seasonality.SeasonModuleID", "guid": "g-lost", "_UniqueID": 5})");
    database->LoadAll();

    ASSERT_EQ(database->Find("g-lost"), nullptr);
    const auto global = database->Get<BattlePassGlobalData>("g-global");
    ASSERT_NE(global, nullptr);
    // The entry with the lost identifier stays in the list with a null, so the entries keep their
    // positions and the first one still resolves.
    ASSERT_EQ(global->GetPassData().size(), 2u);
    EXPECT_EQ(global->GetPassData()[0].SeasonModuleID, database->Find("g-kept"));
    EXPECT_EQ(global->GetPassData()[1].SeasonModuleID, nullptr);
}

TEST_F(BattlePassAuthoringTest, ReleasingASeasonDefinitionResetsItsModuleTemplates)
{
    Write("Season.json", R"({"$type": "Vesk.Seasonality.SeasonDefinition", "guid": "g-season",
        "_UniqueID": "season", "_ModulesTemplates": [{"$type": "Vesk.Seasonality.TitleSeasonModule"}]})");
    database->LoadAll();

    const auto season = database->Get<SeasonDefinition>("g-season");
    ASSERT_NE(season, nullptr);
    // Checked before the release, so that the empty list afterwards is the work of
    // ReleaseReferences and not of a template that was never read.
    ASSERT_EQ(season->ModulesTemplates().size(), 1u);
    season->ReleaseReferences();
    EXPECT_TRUE(season->ModulesTemplates().empty());
}

} // namespace
} // namespace Vesk::Seasonality::BattlePassAuthoringTests
