/*
 * Takes a periodic offer called "daily" through purchases, the end of its period, restarts and
 * notifications. MakeDaily builds the offer over a list of variants, Start brings up the timers
 * and then the offer service, BuyCurrent buys whichever variant is current, and Stop destroys both
 * services. What the offer saves stays in periodicCache and periodicCounter across Stop, so Stop
 * followed by Start acts as closing and reopening the game. Tests that loop over several cases
 * clear those two lists between rounds.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "currency/regeneration/CurrencyDefinitionRegenInt.h"
#include "gameplay/testing/ClaimingTestSupport.h"
#include "meta/offers/PeriodicOfferNotificationPreset.h"
#include "meta/offers/PeriodicOfferSelectorDefinitionProvider.h"
#include "meta/offers/handlers/OfferHandlers.h"
#include "meta/testing/OffersTestSupport.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"
#include "progression/unlockables/ARequirement.h"
#include "progression/timers/TimerManager.h"
#include "purchasing/offers/OfferManager.h"

namespace Cogfront::PeriodicOfferTests
{
namespace
{

using namespace std::chrono;
using Strings = std::vector<std::string>;
using Vesk::CurrencySystem::CurrencyAmount;

class PeriodicOfferTest : public Testing::OffersFixture
{
protected:
    void SetUp() override
    {
        // Set before the base SetUp so that energy is already listed when the fixture prepares its
        // currencies. The maximum of 5 later shows up as the usage limit of the variant linked to
        // energy.
        energy->SetRegenMax(5);
        extraCurrencies = {energy};
        OffersFixture::SetUp();
        // Local time runs two hours ahead of UTC, so local midnight falls at 22:00 UTC. Tests that
        // set the clock write the local hour and subtract 120 minutes.
        clock().SetLocalUtcOffset(minutes{120});
    }
    void TearDown() override
    {
        Stop();
        OffersFixture::TearDown();
    }

    Engine::Ptr<PeriodicOfferVariant> Variant(const std::string& id, int32_t limit, Engine::Ptr<PricingData> pricing)
    {
        auto variant = Engine::MakeObject<PeriodicOfferVariant>();
        variant->SetVariantID(id);
        variant->SetUsageCountLimit(limit);
        variant->SetPricingData(std::move(pricing));
        // Ten coins and one gem, which the doubling test reads back as 20 and 2.
        variant->m_RewardGenerator = Bundle(10, 1);
        return variant;
    }
    Engine::Ptr<PricingData> CoinPrice(int32_t price) const
    {
        return std::make_shared<PricingData>(CurrencyAmount<>::CreateNew<int32_t>(coins, price));
    }
    // A periodic offer "daily" over the variants, listed in the translator.
    Engine::Ptr<PeriodicOfferSelectorDefinitionProvider>
    MakeDaily(std::vector<Engine::Ptr<IPeriodicOfferVariant>> variants, bool infinite = false)
    {
        // Each call makes a new provider under the same save ID, so counts left from an earlier
        // one would apply to it too.
        daily = Engine::MakeObject<PeriodicOfferSelectorDefinitionProvider>();
        daily->SetSaveID("daily");
        daily->SetUseInfiniteOffers(infinite);
        daily->SetVariants(std::move(variants));
        daily->m_VisualBundle = Engine::MakeObject<OfferVisualBundle>();
        daily->m_NotificationHolder = dot;
        offers->SetDefinitions({daily});
        return daily;
    }
    // The timers and the offer service start, as the loader starts them.
    void Start()
    {
        timers = Engine::GameObject::Create("Timers")->AddComponent<Vesk::Timer::TimerManager>();
        // Checking on every frame lets a test see an ended period after a step or two.
        timers->SetCheckFrameInterval(1);
        // The timers have to be loaded before the offers, because the period runs on the timer
        // "daily_Expiration".
        ASSERT_TRUE(timers->Load(nullptr).IsCompletedSuccessfully());
        free = Engine::GameObject::Create("Free")->AddComponent<FreeCurrencyOfferHandler>();
        paid = Engine::GameObject::Create("Paid")->AddComponent<VirtualCurrencyOfferHandler>();
        LoadOffers({free, paid});
    }
    // Goes in the reverse order of Start, so the offer service never outlives the timers it uses.
    // It may run twice, once in a test and again in TearDown, or after a test has destroyed the
    // timers itself: the IsAlive checks skip what is already gone.
    void Stop()
    {
        if (Engine::IsAlive(offerManager))
            Engine::DestroyImmediate(offerManager->gameObject());
        offerManager.reset();
        if (Engine::IsAlive(timers))
            Engine::DestroyImmediate(timers->gameObject());
        timers.reset();
    }
    std::string BuyCurrent()
    {
        // Fetched before buying, because the purchase can make another variant current and the
        // returned ID must name the one that was bought. A missing or failed result adds "
        // refused"; with all variants used up the ID is plain "daily", which gives "daily
        // refused".
        const auto offer = daily->GetCurrentOffer();
        if (offer->PricingType() == PricingType::Free)
            Buy(free, offer);
        else
            Buy(paid, offer);
        return offer->OfferID() + (results.back() && !results.back()->HasFailed() ? "" : " refused");
    }
    Engine::TimeSpan PeriodLeft() const
    {
        Engine::TimeSpan remaining{};
        timers->GetRemainingTimeSpan("daily_Expiration", remaining);
        return remaining;
    }

    // Created with the fixture object, since SetUp uses it before the base fixture is set up.
    Engine::Ptr<Vesk::CurrencySystem::CurrencyDefinitionRegenInt> energy =
        CurrencyTesting::MakeCurrency<Vesk::CurrencySystem::CurrencyDefinitionRegenInt>("energy", 0);
    Engine::Ptr<Vesk::NotificationIcons::GlobalNotificationHolder> dot =
        Engine::MakeObject<Vesk::NotificationIcons::GlobalNotificationHolder>();
    Engine::Ptr<Vesk::Timer::TimerManager> timers;
    Engine::Ptr<PeriodicOfferSelectorDefinitionProvider> daily;
    Engine::Ptr<FreeCurrencyOfferHandler> free;
    Engine::Ptr<VirtualCurrencyOfferHandler> paid;
};

TEST_F(PeriodicOfferTest, PurchasesWalkTheVariantsAndTheRemainingUsesFollow)
{
    for (const bool infinite : {false, true})
    {
        MakeDaily({Variant("a", 2, Priced(PricingType::Free)), Variant("b", 1, Priced(PricingType::Free))}, infinite);
        Start();
        // The limits of both variants added up, 2 + 1.
        EXPECT_EQ(daily->TotalUsagesCountLimit(), 3);
        EXPECT_EQ(daily->RemainingUsagesForCurrentVariant(), 2);
        Strings boughtOffers = {BuyCurrent()};
        EXPECT_EQ(daily->GetVariantPurchaseCount("a"), 1);
        EXPECT_EQ(daily->RemainingUsagesForCurrentVariant(), 1) << "the remaining uses move with each purchase";
        boughtOffers.push_back(BuyCurrent());
        EXPECT_EQ(daily->UsageCountLimitForCurrentVariant(), 1);
        // Variant "a" is used up after two purchases, so the third takes "b" and reaches the total
        // of 3. The fourth is refused in the finite case; with infinite offers it buys the last
        // variant again and the count goes to 4.
        boughtOffers.push_back(BuyCurrent());
        boughtOffers.push_back(BuyCurrent());
        EXPECT_EQ(boughtOffers, (Strings{"daily_a", "daily_a", "daily_b", infinite ? "daily_b" : "daily refused"}));
        EXPECT_EQ(daily->CurrentPurchaseCount(), infinite ? 4 : 3);
        EXPECT_EQ(daily->GetCurrentOffer()->IsAvailable(), infinite);
        // Stays at 0 and does not turn negative, even where "b" was bought twice against a limit
        // of 1.
        EXPECT_EQ(daily->RemainingUsagesForCurrentVariant(), 0);
        // Ends the period while the timers still exist, then clears the saved lists, so the second
        // round starts from zero counts.
        timers->ExpireActiveTimer("daily_Expiration", true, true);
        Stop();
        periodicCache->GetValue()->SetList(std::nullopt);
        periodicCounter->GetValue()->SetList(std::nullopt);
    }
}

TEST_F(PeriodicOfferTest, EveryCountStartsAgainAtLocalMidnightAlsoWhenTheGameWasClosed)
{
    // 20:00 local time, four hours before the local midnight that ends the period.
    clock().SetNow(sys_days{year{2026} / March / 4} + hours{20} - minutes{120});
    MakeDaily({Variant("a", 2, Priced(PricingType::Free)), Variant("b", 1, Priced(PricingType::Free))});
    Start();
    EXPECT_EQ(PeriodLeft(), Engine::TimeSpans::FromHours(4));
    BuyCurrent();
    BuyCurrent();
    EXPECT_EQ(daily->GetCurrentOffer()->OfferID(), "daily_b");
    // One second past the end, so the timer has clearly run out when the next frames check it.
    clock().Advance(PeriodLeft() + seconds{1});
    Step(2);
    EXPECT_EQ(daily->GetCurrentOffer()->OfferID(), "daily_a");
    EXPECT_EQ(daily->CurrentPurchaseCount(), 0);
    EXPECT_EQ(daily->GetVariantPurchaseCount("a"), 0);

    BuyCurrent();
    BuyCurrent();
    Stop();
    // From just after midnight, 30 hours lead to about 06:00 on the following day, past the next
    // period end. No timer object exists meanwhile, so the counts must be found outdated on Start.
    clock().Advance(hours{30});
    Start();
    EXPECT_EQ(daily->GetCurrentOffer()->OfferID(), "daily_a") << "the period ended while the game was closed";
    EXPECT_EQ(daily->CurrentPurchaseCount(), 0);
}

TEST_F(PeriodicOfferTest, ARegeneratingVariantIsSkippedWhileItsCurrencyIsEmpty)
{
    auto byEnergy = Engine::MakeObject<RegenCurrencyPeriodicOfferVariant>();
    byEnergy->SetVariantID("energy");
    // This variant gets neither a usage limit nor pricing data of its own: the linked currency
    // supplies the limit, its maximum of 5, and is also what the purchase costs.
    byEnergy->m_LinkedRegenCurrency = energy;
    byEnergy->m_RewardGenerator = Bundle(10, 0);
    MakeDaily({byEnergy, Variant("plain", 1, CoinPrice(5))});
    Start();
    EXPECT_EQ(byEnergy->UsageCountLimit(), 5);
    // Energy starts at 0, so the selection passes over the first variant even though none of its
    // uses are spent.
    EXPECT_EQ(daily->GetCurrentOffer()->OfferID(), "daily_plain");
    // One unit is enough to bring the variant back. It wins over "plain" because it comes first in
    // the list, and spending that unit hands the turn back.
    currencies->AddCurrency<int32_t>(energy, 1, Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
    EXPECT_EQ(daily->GetCurrentOffer()->OfferID(), "daily_energy") << "current as soon as it regenerates";
    EXPECT_EQ(BuyCurrent(), "daily_energy");
    EXPECT_EQ(currencies->GetCurrencyPocket<int32_t>(energy)->Value(), 0) << "paid in its own currency";
    EXPECT_EQ(daily->GetCurrentOffer()->OfferID(), "daily_plain");
    // Without a linked currency the limit and the remaining uses are 0, so a variant that is not
    // set up offers nothing.
    byEnergy->m_LinkedRegenCurrency = nullptr;
    EXPECT_EQ(byEnergy->UsageCountLimit(), 0);
    EXPECT_EQ(byEnergy->GetRemainingUsagesCount(0), 0);
}

TEST_F(PeriodicOfferTest, TheDotLightsWhileTheOfferCanBeBoughtForTheListedPriceTypes)
{
    MakeDaily({Variant("gift", 1, Priced(PricingType::Free)), Variant("deal", 1, CoinPrice(60))});
    Vesk::Core::GlobalManager::AGame::SetIsLoaded(true);
    Start();
    EXPECT_TRUE(dot->OwnNotificationEnabled()) << "a free offer that can be bought";
    // Buying the gift makes the 60 coin deal current, and its price type is not in the default
    // list.
    BuyCurrent();
    EXPECT_FALSE(dot->OwnNotificationEnabled()) << "not for virtual currency by default";
    Stop();

    // The purchase of the gift is still saved, so after this restart the deal is current at once
    // and only the price type list has changed.
    daily->m_NotifyWhenPricingType = {PricingType::Free, PricingType::VirtualCurrency};
    Start();
    EXPECT_TRUE(dot->OwnNotificationEnabled()) << "100 coins hold the price of 60";
    EXPECT_EQ(BuyCurrent(), "daily_deal");
    // After the deal 100 - 60 = 40 coins are left, and 50 more make 90. That would pay the price
    // again, so the dot is dark because of the used up variants and not the balance.
    currencies->AddCurrency<int32_t>(coins, 50, Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
    EXPECT_FALSE(dot->OwnNotificationEnabled()) << "the variants are used up";
}

TEST_F(PeriodicOfferTest, TheDotFollowsTheBalanceOfTheCurrentPrice)
{
    MakeDaily({Variant("deal", 2, CoinPrice(60))});
    daily->m_NotifyWhenPricingType = {PricingType::VirtualCurrency};
    Vesk::Core::GlobalManager::AGame::SetIsLoaded(true);
    Start();
    EXPECT_TRUE(dot->OwnNotificationEnabled());
    // 59 is one coin short and 60 is exactly enough. Nothing is bought or restarted in between, so
    // the change of balance alone has to move the dot.
    currencies->SetCurrency<int32_t>(coins, 59, Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
    EXPECT_FALSE(dot->OwnNotificationEnabled());
    currencies->SetCurrency<int32_t>(coins, 60, Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
    EXPECT_TRUE(dot->OwnNotificationEnabled());
}

TEST_F(PeriodicOfferTest, AFlaggedVariantDoublesItsOwnFirstPurchase)
{
    auto doubled = Variant("first", 3, Priced(PricingType::Free));
    doubled->m_DoubleFirstPurchase = true;
    MakeDaily({doubled});
    Start();
    EXPECT_TRUE(daily->GetCurrentOffer()->DynamicData()->DoubleFirstPurchase());
    EXPECT_EQ(daily->GetCurrentOffer()->DurationTimerID(), "daily_Expiration");
    BuyCurrent();
    // Both amounts in the bundle double, 10 to 20 and 1 to 2. The second purchase gives the plain
    // amounts although the variant still has a use left.
    EXPECT_EQ(Testing::Describe(results.back()->RewardInstance()), "[20 coins*, [2 gems*]*]*");
    BuyCurrent();
    EXPECT_EQ(Testing::Describe(results.back()->RewardInstance()), "[10 coins*, [1 gems*]*]*");
    // The offer service counts each variant under the provider's save ID joined with the variant
    // ID.
    EXPECT_EQ(offerManager->OfferPurchasedCount("daily_first"), 2);
}

TEST_F(PeriodicOfferTest, WithoutTheGameOfferServiceTheCountIsZeroAndCannotBeWritten)
{
    // Start is left out on purpose, so no offer service is there to hold a count: the write logs
    // an error and the read falls back to 0.
    MakeDaily({Variant("a", 1, Priced(PricingType::Free))});
    daily->SetCurrentPurchaseCount(3);
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "Cannot change periodic offer purchase count"));
    EXPECT_EQ(daily->CurrentPurchaseCount(), 0);
}

/// A requirement answering a fixed value.
class FixedRequirement final : public Vesk::Unlockables::ARequirement
{
public:
    explicit FixedRequirement(bool holds) : _holds(holds) {}
    bool Evaluate() override { return _holds; }

private:
    bool _holds;
};

// Only the first setting should give a schedule; each of the others takes away one thing the
// schedule depends on.
TEST_F(PeriodicOfferTest, TheOfferNotificationFiresWhenThePeriodEndsWhileTheOfferCanBeBought)
{
    enum class Setting
    {
        ThreeHoursLeft,
        ConditionFails,
        OfferUnavailable,
        NoTimerManager,
    };
    for (const Setting setting :
         {Setting::ThreeHoursLeft, Setting::ConditionFails, Setting::OfferUnavailable, Setting::NoTimerManager})
    {
        SCOPED_TRACE(static_cast<int>(setting));
        // 21:00 local time, which leaves the three hours until midnight that the schedule must
        // carry.
        clock().SetNow(sys_days{year{2026} / March / 4} + hours{21} - minutes{120});
        MakeDaily({Variant("a", 1, Priced(PricingType::Free))});
        if (setting == Setting::OfferUnavailable)
            daily->SetRequirement(Engine::MakeObject<FixedRequirement>(false));
        Start();
        auto preset = Engine::MakeObject<PeriodicOfferNotificationPreset>();
        preset->SetOffer(daily);
        preset->CustomDataPairs().Set("screen", "shop");
        if (setting == Setting::ConditionFails)
            preset->SetCondition(Engine::MakeObject<FixedRequirement>(false));
        // Destroyed only after Start, so the offer loads normally and just the request for a
        // schedule finds no timers.
        if (setting == Setting::NoTimerManager)
            Engine::DestroyImmediate(timers->gameObject());
        Vesk::Notifications::ALocalNotificationPreset::CustomData data;
        const auto schedule = preset->OnRescheduleRequest(data);
        // Checked for every setting: the custom data is filled in even when no schedule comes
        // back.
        EXPECT_EQ(data.at("screen"), "shop");
        if (setting == Setting::ThreeHoursLeft)
        {
            ASSERT_TRUE(schedule.has_value());
            EXPECT_EQ(schedule->m_Type, Vesk::Notifications::ScheduleTypes::SingleAfterTime);
            EXPECT_EQ(schedule->m_FirstTriggerAfterTime.Value(), Engine::TimeSpans::FromHours(3));
        }
        else
            EXPECT_FALSE(schedule.has_value());
        Stop();
        periodicCache->GetValue()->SetList(std::nullopt);
        periodicCounter->GetValue()->SetList(std::nullopt);
    }
    // The dependencies are asked of a new preset without an offer, so they do not depend on how it
    // is set up.
    Vesk::Notifications::ALocalNotificationPreset::DependencySet dependencies;
    Engine::MakeObject<PeriodicOfferNotificationPreset>()->PopulateDependencies(dependencies);
    EXPECT_EQ(dependencies, (Vesk::Notifications::ALocalNotificationPreset::DependencySet{
                                typeid(Vesk::UniversalOffers::OfferManager), typeid(Vesk::Timer::ITimerManager)}));
}

} // namespace
} // namespace Cogfront::PeriodicOfferTests
