#include <gtest/gtest.h>

#include "data/testing/ContentFixture.h"
#include "liveops/LiveopsModule.h"
#include "liveops/seasons/BattlePassSeasonTemplate.h"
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

    ASSERT_EQ(database->Find("g-lost"), nullptr);
    const auto pass = database->Get<BattlePassSeasonTemplate>("g-pass");
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->SkipTierCost().Currency(), nullptr);
    EXPECT_EQ(pass->SkipTierCost().DoubleAmount(), 3.0);
    EXPECT_FALSE(pass->AreTiersSkippable());
}

} // namespace
} // namespace Vesk::Seasonality::BattlePassAuthoringTests
