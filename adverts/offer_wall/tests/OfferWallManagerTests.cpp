/*
 * Sends balance reports to a running offer-wall service and checks what reaches the player's coins
 * and stars. A report names a currency, the change the wall claims and its running total. The
 * service grants the gap between that total and what a shadow wallet already holds, then brings
 * the shadow up to the total. A wallet seen for the first time opens at total less change, so
 * older credit is not paid out. The last two tests leave reports aside and read a second wall's
 * settings from JSON.
 */
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "currency/model/CurrencyDefinitionInt.h"
#include "adverts/offer_wall/OfferWallCurrencyExtensions.h"
#include "adverts/offer_wall/tests/OfferWallTestSupport.h"
#include "currency/model/ICurrencyAnimatedChangeHandler.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/Prefab.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"
#include "rewards/core/MultiRewardInstance.h"
#include "rewards/currency/CurrencyRewardInstance.h"
#include "rewards/currency/CustomWalletRewardClaimer.h"
#include "view/windows/WindowController.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Vesk::Adverts::OfferWallUtils::ManagerTests
{
namespace
{
using Rewards::Interface::IRewardInstance;
using Updates = CurrencyUpdates;

/// Records where the fly-ins of a pocket start, and lets them go.
class FlyInRecorder : public CurrencySystem::ICurrencyAnimatedChangeHandler<int32_t>
{
public:
    bool TryHandleCurrencyAnimatedChange(CurrencySystem::ACurrencyPocket<int32_t>&,
                                         const CurrencySystem::CurrencyAnimatedChange<int32_t>& change) override
    {
        // A change without a position is stored as (-1, -1, -1), so a missing start cannot pass
        // for the expected (0, 0, 30).
        starts.push_back(change.FromPosition.value_or(Engine::Vector3(-1, -1, -1)));
        return false;
    }
    std::vector<Engine::Vector3> starts;
};

/// A claim window that keeps the reward it was opened with.
class RewardWindow : public View::WindowController<Engine::Ptr<IRewardInstance>>
{
};

class OfferWallManagerTest : public Testing::OfferWallFixture
{
};

TEST_F(OfferWallManagerTest, EachEarnedAmountIsGrantedOnceThroughTheShadowWallet)
{
    Engine::Ptr<IRewardInstance> reward;
    // Asking for the difference opens the wallet at 120 - 120 = 0 but claims nothing, so the same
    // report sent below still pays its 120 coins.
    ASSERT_TRUE(offerWall->TryGetRewardDifference({{"credits", 120, 120}}, reward, "WallShadow"));
    EXPECT_EQ(Shadow(), 0) << "a first report's shadow wallet holds total less change";
    struct Step
    {
        std::string wallet;
        int64_t change, total;
        int32_t coins;
        int64_t shadow;
    };
    // Row two pays 150 - 120 = 30. Row three repeats it and pays 150 - 150 = 0. Row four names a
    // new wallet, which opens at 500 - 20 = 480 and pays 20, so the coins go from 150 to 170 while
    // each shadow keeps its own wall's total.
    const Step steps[] = {
        {"WallShadow", 120, 120, 120, 120},
        {"WallShadow", 30, 150, 150, 150},
        {"WallShadow", 30, 150, 150, 150},
        {"OtherWall", 20, 500, 170, 500},
    };
    for (const auto& [wallet, change, total, expectedCoins, expectedShadow] : steps)
    {
        Report({{"credits", change, total}}, wallet);
        EXPECT_EQ(Coins(), expectedCoins) << wallet << " " << total;
        EXPECT_EQ(Shadow(wallet), expectedShadow) << wallet << " " << total;
    }
}

TEST_F(OfferWallManagerTest, AnUntranslatableCurrencyGrantsNothingOfTheReport)
{
    Engine::Ptr<IRewardInstance> reward;
    // The failing call still hands back the part it could build, so a caller must go by the
    // returned bool and not by whether `reward` is set.
    EXPECT_FALSE(offerWall->TryGetRewardDifference({{"credits", 50, 50}, {"gems", 5, 5}}, reward, ""));
    ASSERT_TRUE(std::dynamic_pointer_cast<Rewards::CurrencyRewards::CurrencyIntRewardInstance>(reward))
        << "the translatable part is built";
    EXPECT_TRUE(log().Contains("[OfferWallCurrencyExtensions].ToReward - OfferWallManager was unable to translate "
                               "'gems' to CurrencyDefinition"));
    Report({{"credits", 50, 50}, {"gems", 5, 5}});
    EXPECT_EQ(Coins(), 0);
    // The wallet exists and holds 50 - 50 = 0. Had it moved up to 50, a later valid report of that
    // total would find nothing left to grant.
    EXPECT_EQ(Shadow(), 0);
}

TEST_F(OfferWallManagerTest, ARestartOverTheSameSaveFolderReadsTheShadowWalletBack)
{
    Report({{"credits", 120, 120}});
    ASSERT_EQ(Coins(), 120);
    StopServices();
    NextRun();
    StartServices();
    // Checked before the repeated report: if the balance came back as 0, a wrong second grant of
    // 120 would look like the right result.
    ASSERT_EQ(Coins(), 120);
    Report({{"credits", 120, 120}});
    EXPECT_EQ(Coins(), 120);
    EXPECT_EQ(Shadow(), 120);
}

TEST_F(OfferWallManagerTest, TotalsBeyondThirtyTwoBitsAndFractionalPocketsCountExactly)
{
    constexpr int64_t intMax = std::numeric_limits<int32_t>::max();
    // The total is 2147483647 + 120 = 2147483767, too large for the 32-bit shadow pocket, while
    // total less change is 2147483647 and just fits.
    Report({{"credits", 120, intMax + 120}});
    EXPECT_EQ(Coins(), 120) << "the change of a total past the int range is granted once";
    EXPECT_TRUE(log().Contains("[OfferWallManager] The total 2147483767 of 'credits' is more than the shadow wallet "
                               "'WallShadow' holds: credit above 2147483647 is not granted"));
    Report({{"credits", 10, intMax + 130}});
    EXPECT_EQ(Coins(), 120) << "credit above the range is not granted again and again";

    // 16777217 is no single-precision number: the fractional shadow pocket keeps it exactly.
    Report({{"stars", 2, 16777219}}, "StarWall");
    // The wallet opens at 16777219 - 2 = 16777217. In single precision that would round to
    // 16777216, and the difference would come out as 3.
    EXPECT_EQ(currencies->GetCurrencyPocket<double>(stars)->Value(), 2.0);
    Report({{"stars", 0, 16777219}}, "StarWall");
    EXPECT_EQ(currencies->GetCurrencyPocket<double>(stars)->Value(), 2.0);
}

TEST_F(OfferWallManagerTest, ANegativeReportGrantsNothingAndKeepsTheNextCreditWhole)
{
    // Total less change would be 100 + 5 = 105. Had this report opened the wallet there, or marked
    // 100 as paid, the valid report below would grant nothing.
    Report({{"credits", -5, 100}});
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(log().Contains("[OfferWallManager] A report of 'credits' with a negative amount (change -5, total "
                               "100) grants nothing"));
    Report({{"credits", 100, 100}});
    EXPECT_EQ(Coins(), 100);

    Engine::Ptr<IRewardInstance> reward;
    EXPECT_FALSE(OfferWallCurrencyExtensions::TryGetReward({{"credits", -3, 7}}, reward));
    EXPECT_EQ(reward, nullptr);
    EXPECT_TRUE(log().Contains("[OfferWallCurrencyExtensions].ToReward - A negative change of 'credits' (-3) is no "
                               "reward"));
    EXPECT_TRUE(OfferWallCurrencyExtensions::TryGetReward({{"credits", 7, 7}, {"stars", 2, 9}}, reward));
    ASSERT_TRUE(std::dynamic_pointer_cast<Rewards::MultiRewardInstance>(reward));
    EXPECT_EQ(Coins(), 100) << "converting grants nothing";
}

TEST_F(OfferWallManagerTest, TheRewardFliesInFromTheWallOrOpensTheClaimWindow)
{
    FlyInRecorder flyIns;
    auto pocket = currencies->GetCurrencyPocket<int32_t>(coins);
    pocket->RegisterCurrencyAnimatedChangeHandler(&flyIns);
    Report({{"credits", 40, 40}});
    // The pocket was given the address of a local object, so the handler must come off before the
    // test ends. Doing it here also keeps the second report out of the recording.
    pocket->UnregisterCurrencyAnimatedChangeHandler(&flyIns);
    ASSERT_EQ(flyIns.starts.size(), 1u);
    EXPECT_EQ(flyIns.starts.front(), Engine::Vector3(0, 0, 30));
    EXPECT_EQ(pocket->DisplayValue(), 40);

    auto windows = Engine::GameObject::Create("Windows")->AddComponent<View::WindowManager>();
    ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
    offerWall->m_ClaimRewardWindow = Engine::MakeObject<View::WindowDefinition>();
    offerWall->m_ClaimRewardWindow->SetUniqueID("Claim");
    offerWall->m_ClaimRewardWindow->SetPrefab(Engine::Prefab::FromFiller(
        "Claim", [](const Engine::Ptr<Engine::GameObject>& windowRoot) { windowRoot->AddComponent<RewardWindow>(); }));
    // The shadow holds 40, so a total of 55 grants 15. The window must show that 15, and the coins
    // reach 55 while it is still open.
    Report({{"credits", 15, 55}});
    ASSERT_TRUE(windows->IsWindowOpened(offerWall->m_ClaimRewardWindow));
    const auto window = std::dynamic_pointer_cast<RewardWindow>(windows->OpenedWindows().back()->Controller());
    ASSERT_NE(window, nullptr);
    const auto shown =
        std::dynamic_pointer_cast<Rewards::CurrencyRewards::CurrencyIntRewardInstance>(window->Context());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Value(), 15);
    EXPECT_EQ(Coins(), 55);
    Engine::DestroyImmediate(windows->gameObject());
}

TEST_F(OfferWallManagerTest, AFailedConfirmationIsLoggedAndAnAuthoredShadowClaimerServesEveryReport)
{
    Engine::Ptr<IRewardInstance> reward = OfferWallCurrencyExtensions::CreateCurrencyReward(coins, 25);
    EXPECT_FALSE(offerWall->ConfirmRewardsAsClaimed(reward, "Nowhere"));
    EXPECT_TRUE(log().Contains("[OfferWallManager] OfferWall CustomWallet does not exist. Call TryGetRewardDifference "
                               "first"));
    // Claiming comes before confirming: the 25 coins are paid although no shadow wallet could be
    // updated, so the result is true and the chance of a second grant is only logged.
    EXPECT_TRUE(offerWall->TryClaimReward(reward, "Nowhere")) << "the grant stands";
    EXPECT_EQ(Coins(), 25);
    EXPECT_TRUE(log().Contains("[OfferWallManager] The reward was granted but not confirmed into the shadow wallet "
                               "'Nowhere': the wall's next report may grant it again"));

    // One claimer object now serves three reports. On top of the 25 coins the first pays 10, the
    // second 15 - 10 = 5 and the repeat 0, which makes 40.
    offerWall->m_CustomWalletRewardClaimer = Engine::MakeObject<Rewards::CurrencyRewards::CustomWalletRewardClaimer>();
    Report({{"credits", 10, 10}});
    Report({{"credits", 5, 15}});
    Report({{"credits", 5, 15}});
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(Shadow(), 15);
}

TEST_F(OfferWallManagerTest, AuthoredSettingsAreReadAndBadEntriesReported)
{
    std::filesystem::create_directories(dataFolder() / "content");
    Engine::AssetDatabase database(dataFolder() / "content");
    Engine::AssetLoadContext context(database, Engine::TypeRegistry::Global(), "OfferWall.json", nullptr);
    // Never activated: it stays out of the service registry.
    auto object = Engine::GameObject::Create("Authored wall");
    object->SetActive(false);
    auto authored = object->AddComponent<OfferWallManager>();
    // The first entry refers to an asset the empty database lacks and the second has a number as
    // its ID. Both are logged, both entries stay in the list, and the remaining fields are still
    // read.
    authored->ReadFields(Engine::ParseJson(R"({
        "_TranslationEntries": [{"_ID": "credits", "_CurrencyDefinition": {"$ref": "no-such-currency"}}, {"_ID": 5}],
        "_CustomWalletID": "Shadow", "_AllowAsyncCreditUpdates": true,
        "_CustomWalletRewardClaimer": {"$type": "Vesk.Rewards.CurrencyRewards.CustomWalletRewardClaimer",
                                       "_WalletID": "Shadow"}})"),
                         context);
    EXPECT_TRUE(log().Contains("[AssetDatabase] Asset 'OfferWall.json': field "
                               "'_TranslationEntries[0]._CurrencyDefinition' refers to 'no-such-currency', which is no "
                               "loaded asset (expected ABaseCurrencyDefinition); left empty"));
    EXPECT_TRUE(log().Contains("[AssetDatabase] Asset 'OfferWall.json': field '_TranslationEntries[1]._ID' must be a "
                               "string, found an integer"));
    ASSERT_EQ(authored->m_TranslationEntries.size(), 2u);
    EXPECT_EQ(authored->TranslateId("credits"), nullptr) << "an entry without its currency translates to none";
    EXPECT_EQ(authored->m_CustomWalletID, "Shadow");
    EXPECT_TRUE(authored->AllowAsyncCreditUpdates());
    ASSERT_NE(authored->m_CustomWalletRewardClaimer, nullptr);
    EXPECT_EQ(authored->m_CustomWalletRewardClaimer->m_WalletID, "Shadow");
    Engine::DestroyImmediate(object);
    // Neither the inactive second wall nor its destruction has displaced the fixture's service.
    EXPECT_EQ(Core::GlobalManager::AGame::Service<IOfferWallManager>(), offerWall);
}

TEST_F(OfferWallManagerTest, AuthoredEntriesHoldTheirCurrencyWhereTheLoadCanEmptyIt)
{
    std::filesystem::create_directories(dataFolder() / "content");
    Engine::AssetDatabase database(dataFolder() / "content");
    const auto credits = Engine::MakeObject<CurrencySystem::CurrencyDefinitionInt>();
    ASSERT_TRUE(database.Add(credits, "Credits.json", "credits-guid"));
    const auto asset = Engine::MakeObject<Engine::ScriptableObject>();
    Engine::AssetLoadContext context(database, Engine::TypeRegistry::Global(), "OfferWall.json", asset);
    auto object = Engine::GameObject::Create("Authored wall");
    object->SetActive(false);
    auto authored = object->AddComponent<OfferWallManager>();
    authored->ReadFields(Engine::ParseJson(R"({"_TranslationEntries": [
        {"_ID": "credits", "_CurrencyDefinition": {"$ref": "credits-guid"}},
        {"_ID": "more", "_CurrencyDefinition": {"$ref": "credits-guid"}}]})"),
                         context);
    ASSERT_EQ(authored->m_TranslationEntries.size(), 2u);
    EXPECT_EQ(authored->TranslateId("credits"), credits);
    // The currency's asset fails to load after the wall has read it: the load empties what the wall holds.
    for (const auto& reference : context.References())
        reference.Clear();
    // Clearing has to reach the entries where they now live. A reference to a temporary, or to an
    // entry that moved when the list grew, would leave the currency in place.
    EXPECT_EQ(authored->TranslateId("credits"), nullptr);
    EXPECT_EQ(authored->TranslateId("more"), nullptr);
    Engine::DestroyImmediate(object);
}

} // namespace
} // namespace Vesk::Adverts::OfferWallUtils::ManagerTests
