/*
 * Runs silent and displayed claims through the global currency claimer against a real currency
 * manager and real save files. SetUp creates only the claimer; a test starts the manager itself,
 * which leaves room to claim while there is none. Balance reads what a pocket holds and Shown what
 * it displays, and the gap between them is what a silent claim holds back. StopManager, NextRun
 * and StartManager, in that order, replay a restart over the same save folder.
 */
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "currency/model/BaseCurrencyManager.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "data/testing/DataContainerTestSupport.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeConverterRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "rewards/RewardsModule.h"
#include "rewards/currency/CurrencyRewardInstance.h"
#include "rewards/core/MultiRewardClaimer.h"
#include "rewards/currency/CustomWalletRewardClaimer.h"
#include "rewards/currency/GlobalCurrencyClaimer.h"
#include "rewards/currency/GlobalWalletRewardClaimer.h"
#include "rewards/testing/RewardTestDoubles.h"

namespace Vesk::Rewards::CurrencyRewards::GlobalClaimerTests
{
namespace
{

using CurrencySystem::BaseCurrencyManager;
using CurrencySystem::CurrencyDefinitionInt;
using CurrencyTesting::MakeCurrency;
using Testing::MakeMulti;
using Testing::Named;

// The global currency claimer and a currency manager of coins (100) and gems (5) over the test's save folder.
class GlobalCurrencyClaimerTest : public Saving::Testing::DataContainerFixture
{
protected:
    // Leaves the manager unstarted, so a test that needs balances must call StartManager first.
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        RegisterRewardsModule(Engine::TypeRegistry::Global(), reboots);
        claimer = Engine::GameObject::Create("Claimers")->AddComponent<GlobalCurrencyClaimer>();
    }

    // The manager goes before the claimer, and the base fixture is torn down last. The type
    // converter registry is global, so it is reset here to keep one test's converters from
    // reaching the next.
    void TearDown() override
    {
        StopManager();
        claimer.reset();
        Engine::TypeConverterRegistry::Global().ResetToDefaults();
        DataContainerFixture::TearDown();
    }

    // The definitions must be in place before Load, because the pockets are looked up by them
    // afterwards. A failed ASSERT only leaves this helper, and the calling test carries on. It can
    // be called again after StopManager.
    void StartManager()
    {
        manager = Engine::GameObject::Create("Currencies")->AddComponent<BaseCurrencyManager>();
        manager->m_CurrencyDefinitions = {coins, gems};
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
        ASSERT_TRUE(manager->Initialized());
    }

    // Does nothing when no manager is running, so TearDown can call it after a test that never
    // started one or has already stopped it.
    void StopManager()
    {
        if (manager)
            Engine::DestroyImmediate(manager->gameObject());
        manager.reset();
    }

    // Needs a running manager, since the pointer is used without a check.
    int32_t Balance(const Engine::Ptr<CurrencyDefinitionInt>& currency)
    {
        return manager->GetCurrencyPocket<int32_t>(currency)->Value();
    }
    // Lags behind Balance after a silent claim: with 30 coins claimed silently, Balance gives 130
    // and Shown still gives 100.
    int32_t Shown(const Engine::Ptr<CurrencyDefinitionInt>& currency)
    {
        return manager->GetCurrencyPocket<int32_t>(currency)->DisplayValue();
    }
    Engine::Ptr<CurrencyIntRewardInstance> Reward(const Engine::Ptr<CurrencyDefinitionInt>& currency,
                                                  int32_t amount) const
    {
        return Engine::MakeObject<CurrencyIntRewardInstance>(currency, amount);
    }

    Engine::RebootRegistry reboots;
    // The definitions belong to the fixture and not to the manager, so the same two objects serve
    // the manager that is started after a restart.
    Engine::Ptr<CurrencyDefinitionInt> coins = MakeCurrency<CurrencyDefinitionInt>("coins", 100);
    Engine::Ptr<CurrencyDefinitionInt> gems = MakeCurrency<CurrencyDefinitionInt>("gems", 5);
    Engine::Ptr<GlobalCurrencyClaimer> claimer;
    Engine::Ptr<BaseCurrencyManager> manager;
};

TEST_F(GlobalCurrencyClaimerTest, ASilentClaimOfCurrenciesOnlyListsTheirUpdatesAndAClaimAllRefusesAnythingElse)
{
    StartManager();
    ASSERT_EQ(Core::GlobalManager::AGame::Service<IGlobalCurrencyClaimer>(), claimer);
    Engine::Ptr<IGlobalCurrencyClaimer::UpdateList> updates;

    // Gems go from 5 to 10 here while 5 stay on display, which the last step of this test builds
    // on.
    EXPECT_TRUE(claimer->TryClaimSilently(MakeMulti({Reward(coins, 30), Reward(gems, 5)}), true, updates));
    ASSERT_NE(updates, nullptr);
    ASSERT_EQ(updates->size(), 2u);
    EXPECT_EQ((*updates)[0]->CurrencyPocket()->Definition(), coins);
    EXPECT_EQ((*updates)[1]->CurrencyPocket()->Definition(), gems);
    EXPECT_EQ(Balance(coins), 130);
    EXPECT_EQ(Shown(coins), 100);

    // Kept in a variable because its claimed flag is checked after the refused claim and again
    // after the partial one.
    const auto coinsReward = Reward(coins, 30);
    const auto mixed = MakeMulti({coinsReward, Named("chest")});
    EXPECT_FALSE(claimer->CanBeFullyClaimed(mixed));
    EXPECT_FALSE(claimer->TryClaimSilently(mixed, true, updates));
    // The list still held the two entries of the first claim, so null shows that a refused claim
    // clears the caller's pointer.
    EXPECT_EQ(updates, nullptr);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[GlobalCurrencyClaimer] ClaimSilentlyCurrencyOnlyReward - unable "
                                                   "to claim entire reward when claimAllCondition was set to true"),
              1);
    EXPECT_EQ(Balance(coins), 130) << "nothing granted";
    EXPECT_FALSE(coinsReward->IsClaimed());

    // The result is false because the chest stays unclaimed, yet the coins go from 130 to 160. A
    // false result without claim-all therefore does not mean that nothing was granted.
    EXPECT_FALSE(claimer->TryClaimSilently(mixed, false, updates));
    EXPECT_EQ(Balance(coins), 160) << "without claim-all the currencies are granted";
    EXPECT_TRUE(coinsReward->IsClaimed());
    ASSERT_NE(updates, nullptr);
    EXPECT_EQ(updates->size(), 1u);

    // The balance goes from 10 to 12, while the display goes from 5 to 7: a displayed claim adds
    // its own amount and does not release what was held back.
    EXPECT_TRUE(claimer->TryClaim(Reward(gems, 2)));
    EXPECT_EQ(Balance(gems), 12);
    EXPECT_EQ(Shown(gems), 7) << "with display the 2 show at once; the silent 5 are still held back";
}

TEST_F(GlobalCurrencyClaimerTest, WithoutACurrencyManagerNothingIsClaimed)
{
    Engine::Ptr<IGlobalCurrencyClaimer::UpdateList> updates;
    EXPECT_FALSE(claimer->TryClaimSilently(Reward(coins, 30), false, updates));
    EXPECT_EQ(updates, nullptr);
    EXPECT_FALSE(claimer->TryClaim(Reward(coins, 30)));
    // One error comes from each entry point, so the displayed claim reports a missing manager with
    // the same text as the silent one.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error,
                          "[GlobalCurrencyClaimer] ClaimSilentlyCurrencyOnlyReward - ICurrencyManager not found"),
              2);

    StartManager();
    // The wallet is created before Initialize, so that the claimer has something to find under its
    // id.
    manager->GetOrCreateCustomWallet("event");
    CustomWalletRewardClaimer custom;
    custom.m_WalletID = "event";
    custom.Initialize();
    ASSERT_NE(custom.TargetWallet(), nullptr);
    // False stands for two cases, no change and an unknown id, and in both the earlier target is
    // kept.
    EXPECT_FALSE(custom.TrySetWallet("event")) << "already the target";
    EXPECT_FALSE(custom.TrySetWallet("nowhere"));
    EXPECT_EQ(custom.TargetWallet()->WalletID(), "event");
}

TEST_F(GlobalCurrencyClaimerTest, TheAuthoredWalletClaimersAreTheOnesTheClaimsGoThrough)
{
    std::filesystem::create_directories(dataFolder() / "content");
    Engine::AssetDatabase database(dataFolder() / "content");
    Engine::AssetLoadContext context(database, Engine::TypeRegistry::Global(), "Claimers.json", nullptr);
    // The two flags differ, so a mix-up between the two authored claimers would show in the checks
    // below.
    claimer->ReadFields(Engine::ParseJson(R"({"GlobalWalletRewardClaimer": {"ClaimSilently": false},
                                              "GlobalWalletSilentRewardClaimer": {"ClaimSilently": true}})"),
                        context);
    EXPECT_EQ(context.ErrorCount(), 0);
    const auto silent = claimer->GlobalWalletSilentRewardClaimer();
    EXPECT_TRUE(silent->ClaimSilently);
    EXPECT_FALSE(claimer->GlobalWalletRewardClaimer()->ClaimSilently);
    // The silent claim path must hold the authored object itself and nothing beside it; a leftover
    // default claimer would make the size 2.
    ASSERT_EQ(claimer->SilentRewardClaimer()->RewardClaimers()->size(), 1u);
    EXPECT_EQ(claimer->SilentRewardClaimer()->RewardClaimers()->front(), silent);

    // The claimers were read while no manager existed, so their wallet can only have been found
    // later.
    StartManager();
    Engine::Ptr<IGlobalCurrencyClaimer::UpdateList> updates;
    ASSERT_TRUE(claimer->TryClaimSilently(Reward(gems, 1), true, updates));
    EXPECT_EQ(silent->TargetWallet(), manager->GlobalWallet()) << "pointed at the global wallet at the claim";
}

TEST_F(GlobalCurrencyClaimerTest, ASilentClaimIsSavedAtTheEndOfTheFrameAndReadBackOnceAfterARestart)
{
    StartManager();
    // Lets a frame end first, so that anything written by the start is already in the file.
    // Otherwise the difference checked below could come from the start and not from the claim.
    Step();
    // An optional, so the comparisons also work when there is no file yet.
    const std::optional<std::string> before = ReadSaveFile("_CRC.dat");
    Engine::Ptr<IGlobalCurrencyClaimer::UpdateList> updates;
    ASSERT_TRUE(claimer->TryClaimSilently(Reward(coins, 30), true, updates));
    EXPECT_EQ(ReadSaveFile("_CRC.dat"), before) << "not written before the end of the frame";
    Step();
    EXPECT_NE(ReadSaveFile("_CRC.dat"), before) << "written at the end of the frame";

    // The old manager must be gone before the next run begins, so that the balances checked below
    // come from the file and not from memory.
    StopManager();
    NextRun();
    StartManager();
    // 100 + 30 gives 130; a grant applied again on loading would give 160.
    EXPECT_EQ(Balance(coins), 130);
    // The held-back display does not survive a restart: the 30 coins that were not yet shown now
    // count as shown.
    EXPECT_EQ(Shown(coins), 130);
}

} // namespace
} // namespace Vesk::Rewards::CurrencyRewards::GlobalClaimerTests
