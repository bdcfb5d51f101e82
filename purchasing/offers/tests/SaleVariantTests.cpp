/*
 * Checks when the sale variants of an offer provider are on sale, using a clock set by hand and
 * timers kept in a save folder. The timed tests move the clock, step frames so the timers are
 * checked, then compare the sale's availability, the provider's current offer and the time left.
 * The triggered sale is driven by owners adding and removing holds instead of by the clock. The
 * remaining tests feed JSON to a sale or to the asset database and check what is kept, refused or
 * reported. Timers must be started before a timed sale is offered, or the sale stays unavailable.
 */
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "progression/timers/TimerManager.h"
#include "purchasing/offers/SaleVariants.h"
#include "purchasing/offers/TriggeredSaleOfferVariant.h"
#include "purchasing/offers/tests/OfferTestSupport.h"

namespace Vesk::UniversalOffers::SaleTests
{
namespace
{

using namespace Vesk::UniversalOffers::Testing;
using namespace std::chrono;
using Engine::TimeSpan;
namespace TimeSpans = Engine::TimeSpans;
using TriggeredSales::SaleTriggerDefinition;
using TriggeredSales::SaleTriggerMetadata;

template <class TBase> class GameSale final : public TBase
{
protected:
    // The offer passed in is not used: the sale's offer takes its ID and price from the variant
    // itself. The members need this-> because they live in a base class that depends on TBase.
    Engine::Ptr<TestOffer> CreateOfferDefinition(const Engine::Ptr<TestOffer>&) override
    {
        return Engine::MakeObject<TestOffer>(this->OfferID(), this->m_PricingData);
    }
};
using OneTimeSale = GameSale<Variants::AOneTimeSaleVariant<TestOffer>>;
using PeriodicSale = GameSale<Variants::APeriodicSaleVariant<TestOffer>>;
using TriggeredSale = GameSale<TriggeredSales::TriggeredSaleOfferVariant<TestOffer>>;

// Carries no data, so two owners differ only by identity. That is what the trigger test relies on
// when it compares hold->Owner() with first.
class Owner final : public TriggeredSales::ISaleTriggerOwner
{
};

// 2026-03-02 is a Monday.
Engine::DateTime Local(int day, int hour = 0) { return Engine::DateTime(2026, 3, day, hour, 0, 0); }
// Local gives the dates of a sale window and At gives the instants of the clock. The expected
// times need local midnight and UTC midnight to be the same moment: a sale ending at Local(4) has
// 12 hours left at At(3, 12).
sys_time<nanoseconds> At(int day, int hour = 0) { return sys_days{year{2026} / March / day} + hours{hour}; }

class SaleVariantTest : public OfferFixture
{
protected:
    void TearDown() override
    {
        // Tests that never call Offer leave the provider null. The provider is disabled first,
        // while the base fixture is still up.
        if (provider)
            provider->Disable();
        OfferFixture::TearDown();
    }

    void StartTimers()
    {
        timers = Engine::GameObject::Create("Timers")->AddComponent<Timer::TimerManager>();
        timers->SetCheckFrameInterval(1);
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(timers->Load(nullptr).IsCompletedSuccessfully());
    }
    // A provider "starter" over one sale, initialised.
    template <class TSale> void Offer(const Engine::Ptr<TSale>& sale)
    {
        provider = MakeProvider("starter", nullptr, {sale});
        // Added before Initialize, so changes raised during initialisation are counted too. Offer
        // replaces the provider without disabling the previous one, which is left to the caller.
        provider->StateChanged().AddListener([this] { ++changes; });
        provider->Initialize(nullptr);
    }
    static Engine::Ptr<PeriodicSale> Weekly()
    {
        auto sale = Engine::MakeObject<PeriodicSale>();
        sale->SetVariantID("sale");
        sale->SetWindow(Local(2), Local(30));
        // The second span is the whole cycle from start to start, not the rest after a sale: 2
        // days on in every 7 leaves 5 days off. Counted from Monday the 2nd, sales run from the
        // 2nd to the 4th, the 9th to the 11th, and so on.
        EXPECT_TRUE(sale->SetCycle(TimeSpans::FromDays(2), TimeSpans::FromDays(7)));
        return sale;
    }
    // The frames stepped since move the clock by their fixed time: a second is close enough.
    void ExpectLeft(const std::string& timerID, TimeSpan expected) const
    {
        // Starts at zero, so an expected zero also matches a call that leaves the value untouched.
        TimeSpan remaining{};
        timers->GetRemainingTimeSpan(timerID, remaining);
        EXPECT_NEAR(TimeSpans::TotalSeconds(remaining), TimeSpans::TotalSeconds(expected), 1.0) << timerID;
    }

    Engine::Ptr<Timer::TimerManager> timers;
    Engine::Ptr<TestSaleProvider> provider;
    // Counts over every Offer call of a test, so a test clears it before watching for one
    // particular change.
    int changes = 0;
};

TEST_F(SaleVariantTest, AWeeklySaleRunsFromMondayToWednesdayAndKeepsItsTimersAcrossARestart)
{
    struct Case
    {
        int Day, Hour;
        bool Available;
        const char* Timer;
        TimeSpan Left;
    };
    // Tuesday noon is 12 hours before the end on Wednesday the 4th. Thursday the 5th is 4 days
    // before the next start on Monday the 9th. At 01:00 on the 9th, 47 of the 48 hours are left.
    // The 1st lies before the window opens, so no cooldown is expected to run.
    const Case cases[] = {
        {3, 12, true, "starter_sale_Duration", TimeSpans::FromHours(12)},
        {5, 0, false, "starter_sale_Cooldown", TimeSpans::FromDays(4)},
        {9, 1, true, "starter_sale_Duration", TimeSpans::FromHours(47)},
        {1, 0, false, "starter_sale_Cooldown", TimeSpan()},
    };
    StartTimers();
    for (const Case& c : cases)
    {
        // The cases share one timer manager, so their order matters: day 5 meets the Duration
        // timer of day 3, which ran out on the 4th, and the last case moves the clock back.
        clock().SetNow(At(c.Day, c.Hour));
        auto sale = Weekly();
        Offer(sale);
        Step(); // an expired timer is found expired at the next check
        EXPECT_EQ(sale->IsAvailable(), c.Available) << "day " << c.Day;
        ExpectLeft(c.Timer, c.Left);
        EXPECT_EQ(provider->GetCurrentOffer()->OfferID(), c.Available ? "starter_sale" : "starter");
        provider->Disable();
    }

    // Enabled on Tuesday: the sale ends on Wednesday at 00:00, then rests until Monday.
    clock().SetNow(At(3, 12));
    auto sale = Weekly();
    Offer(sale);
    // Only the save folder links the two timer managers: the first is destroyed here, so the time
    // left that is checked below must have been read back by the second.
    Engine::DestroyImmediate(timers->gameObject());
    provider->Disable();
    StartTimers();
    sale = Weekly();
    Offer(sale);
    EXPECT_TRUE(sale->IsAvailable()) << "a restart over the same save folder keeps the sale";
    ExpectLeft("starter_sale_Duration", TimeSpans::FromHours(12));
    changes = 0;
    clock().SetNow(At(4) + seconds{1});
    Step(2);
    EXPECT_FALSE(sale->IsAvailable());
    EXPECT_GT(changes, 0);
    EXPECT_EQ(provider->GetCurrentOffer()->OfferID(), "starter");
    // From Wednesday 00:00:01 to Monday the 9th at 00:00 is five days less one second.
    ExpectLeft("starter_sale_Cooldown", TimeSpans::FromDays(5) - TimeSpans::FromSeconds(1));
}

TEST_F(SaleVariantTest, AOneTimeSaleWhoseWindowOpensLaterStartsWhenItOpens)
{
    StartTimers();
    clock().SetNow(At(1) - hours{1});
    auto sale = Engine::MakeObject<OneTimeSale>();
    sale->SetVariantID("spring");
    sale->SetWindow(Local(1), Local(8));
    int saleChanges = 0;
    // Listens to the sale itself, not the provider, and is added before Offer because the expected
    // change is raised while the sale is being enabled.
    sale->StateChanged().AddListener([&] { ++saleChanges; });
    Offer(sale);
    EXPECT_EQ(sale->GetSummary(), "spring - Once (01.03.2026 - 08.03.2026)");
    EXPECT_FALSE(sale->IsAvailable());
    EXPECT_EQ(saleChanges, 1) << "StateChanged once at Enable";

    clock().SetNow(At(1) + minutes{1});
    Step(2);
    EXPECT_TRUE(sale->IsAvailable()) << "the sale starts in play once its window opens";
    EXPECT_EQ(provider->GetCurrentOffer()->OfferID(), "starter_spring");
    // The end is fixed by the window: seven days from the 1st to the 8th, less the minute that
    // passed before the sale was seen to open.
    ExpectLeft("starter_spring_Duration", TimeSpans::FromDays(7) - TimeSpans::FromMinutes(1));

    clock().SetNow(At(8) + seconds{1});
    Step(2);
    EXPECT_FALSE(sale->IsAvailable());
}

TEST_F(SaleVariantTest, ATimedSaleWithoutATimerServiceIsNeverAvailable)
{
    // The same sale is available at this moment in the weekly test; the only difference here is
    // that StartTimers is not called.
    clock().SetNow(At(3, 12));
    auto sale = Weekly();
    Offer(sale);
    EXPECT_FALSE(sale->IsAvailable());
    sale->Reset();
    EXPECT_FALSE(sale->IsAvailable());
    EXPECT_EQ(changes, 1) << "a reset without timers only tells";
    EXPECT_EQ(sale->GetSummary(), "sale - Periodic (02.03.2026 - 30.03.2026)");
}

TEST_F(SaleVariantTest, ATriggeredSaleRunsWhileAnyOwnerHoldsItsTrigger)
{
    const auto trigger = Engine::MakeObject<SaleTriggerDefinition>();
    // The sale gets no variant ID of its own, so the trigger's save ID supplies the "sale" in
    // "starter_sale".
    trigger->SetSaveID("sale");
    auto sale = Engine::MakeObject<TriggeredSale>();
    sale->SetTrigger(trigger);
    Offer(sale);
    EXPECT_EQ(sale->OfferID(), "starter_sale");
    EXPECT_EQ(sale->GetSummary(), "sale - Triggered");
    int triggerChanges = 0;
    trigger->StateChanged().AddListener([&] { ++triggerChanges; });

    const auto first = std::make_shared<Owner>();
    const auto second = std::make_shared<Owner>();
    EXPECT_TRUE(trigger->Add(provider.get(), Engine::MakeObject<SaleTriggerMetadata>(first)));
    // A second metadata object with the same owner is refused, so duplicates are decided by owner
    // and not by metadata object. A refused hold raises no change.
    EXPECT_FALSE(trigger->Add(provider.get(), Engine::MakeObject<SaleTriggerMetadata>(first)));
    EXPECT_EQ(triggerChanges, 1) << "one owner counts once";
    EXPECT_TRUE(sale->IsAvailable());
    EXPECT_EQ(provider->GetCurrentOffer()->OfferID(), "starter_sale");

    // Set adds the hold when passed true and removes it when passed false. Both holds now exist,
    // so removing the first one must not end the sale.
    EXPECT_TRUE(trigger->Set(provider.get(), Engine::MakeObject<SaleTriggerMetadata>(second), true));
    EXPECT_TRUE(trigger->Remove(provider.get(), Engine::MakeObject<SaleTriggerMetadata>(first)));
    EXPECT_TRUE(sale->IsAvailable()) << "the second owner still holds it";
    EXPECT_TRUE(trigger->Set(provider.get(), Engine::MakeObject<SaleTriggerMetadata>(second), false));
    EXPECT_FALSE(sale->IsAvailable());
    const SaleTriggerDefinition::MetadataList* holds = nullptr;
    EXPECT_FALSE(trigger->TryGet(provider.get(), holds)) << "an empty record is dropped";
    EXPECT_FALSE(trigger->Remove(provider.get(), Engine::MakeObject<SaleTriggerMetadata>(second)));
    EXPECT_EQ(provider->GetCurrentOffer()->OfferID(), "starter");

    // A season that ends drops every hold it made at once.
    trigger->Add(provider.get(), Engine::MakeObject<SaleTriggerMetadata>(first));
    trigger->Add(provider.get(), Engine::MakeObject<SaleTriggerMetadata>(second));
    // This form of Remove takes a test on each hold instead of one metadata object. It drops the
    // hold of first and leaves that of second, and a repeated call returns false because nothing
    // matches any more.
    const auto heldByFirst = [&first](const SaleTriggerDefinition::MetadataPtr& hold) {
        return hold->Owner() == first;
    };
    EXPECT_TRUE(trigger->Remove(provider.get(), heldByFirst));
    EXPECT_FALSE(trigger->Remove(provider.get(), heldByFirst));
    EXPECT_TRUE(sale->IsAvailable());
    trigger->Clear();
    EXPECT_FALSE(sale->IsAvailable()) << "the offer manager's load clears every trigger";
}

TEST_F(SaleVariantTest, APeriodicSaleRefusesACycleThatNeverRests)
{
    struct Case
    {
        const char* Duration;
        const char* Cooldown;
        bool Accepted;
    };
    // A cycle needs a duration above zero and below the cooldown. One day every three leaves two
    // days of rest, while three every three leaves none and is refused.
    const Case cases[] = {
        {"1.00:00:00", "3.00:00:00", true}, {"3.00:00:00", "3.00:00:00", false},  {"1.00:00:00", "00:00:00", false},
        {"00:00:00", "3.00:00:00", false},  {"-1.00:00:00", "3.00:00:00", false},
    };
    for (const Case& c : cases)
    {
        // Made anew for each case, so errors reported for one cycle are not counted against the
        // next.
        Engine::AssetLoadContext context(*database, Engine::TypeRegistry::Global(), "Sale.json", nullptr);
        PeriodicSale sale;
        sale.ReadFields(Engine::ParseJson(std::string(R"({"_Duration": {"_TimeSpan": ")") + c.Duration +
                                          R"("}, "_Cooldown": {"_TimeSpan": ")" + c.Cooldown + R"("}})"),
                        context);
        EXPECT_EQ(context.NonFatalErrorCount() == 0, c.Accepted) << c.Duration << " every " << c.Cooldown;
        // Puts the rule to the values the sale ended up with, which shows that a refused cycle was
        // not swapped for a valid one.
        EXPECT_EQ(Variants::APeriodicSaleVariant<TestOffer>::IsValidCycle(sale.Duration(), sale.Cooldown()), c.Accepted)
            << "a refused cycle never runs";
    }
}

TEST_F(SaleVariantTest, AnAuthoredProviderReadsItsPriceAndSalesAndReportsACycleThatNeverRests)
{
    auto& types = Engine::TypeRegistry::Global();
    // The "$type" names in the JSON are looked up in this registry, so the types must be
    // registered before LoadAll.
    types.Register<Variants::IBaseSaleVariant<TestOffer>>("Tests.ITestSale").AsInterface();
    types.Register<OneTimeSale>("Tests.OneTimeSale").Interface<Variants::IBaseSaleVariant<TestOffer>>().Factory();
    types.Register<PeriodicSale>("Tests.PeriodicSale").Interface<Variants::IBaseSaleVariant<TestOffer>>().Factory();
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // database reads it. The weekly sale lasts 3 days in every 2 and so never rests.
    std::ofstream(content / "Starter.json") << R"({"$type": "Tests.TestSaleProvider", "_UniqueID": "starter",
        "_PricingData": {"_PricingType": 2, "_ProductID": " starter_pack ", "_AdvertCount": 2},
        "_Variants": [
            {"$type": "Tests.OneTimeSale", "_VariantID": "spring", "_StartDate": {"_dateTime": "2026-03-01T00:00:00"},
             "_EndDate": {"_dateTime": "2026-03-08T00:00:00"},
             "_PricingData": {"_PricingType": 2, "_ProductID": "spring_pack"}},
            {"$type": "Tests.PeriodicSale", "_VariantID": "weekly", "_Duration": {"_TimeSpan": "3.00:00:00"},
             "_Cooldown": {"_TimeSpan": "2.00:00:00"}}, null]})";
    database->LoadAll();
    const auto starter = std::dynamic_pointer_cast<TestSaleProvider>(database->FindByPath("Starter"));
    ASSERT_NE(starter, nullptr);
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "the sale never runs")) << "the never-resting cycle is reported";
    // The file is listed as failed because of the reported cycle, yet the provider is still
    // created and can be found.
    EXPECT_EQ(database->FailedFiles().size(), 1u);
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Warning, "Offer with ID: starter has null variant"));
    // The refused sale and the null entry keep their places in the list, so code that walks the
    // variants must expect null.
    ASSERT_EQ(starter->Variants().size(), 3u);
    EXPECT_EQ(starter->PricingData()->AdvertCount(), 2);
    starter->Initialize(nullptr);
    EXPECT_TRUE(starter->ContainsProduct("starter_pack")) << "the authored product is trimmed";
    EXPECT_TRUE(starter->ContainsProduct("spring_pack"));
    EXPECT_EQ(starter->Variants()[0]->GetSummary(), "spring - Once (01.03.2026 - 08.03.2026)");
    // This provider is a local variable, so TearDown does not disable it.
    starter->Disable();
}

TEST_F(SaleVariantTest, APriceWhoseCurrencyFailsToLoadIsLeftWithoutIt)
{
    // Read before the currency, which then fails without its "_UniqueID".
    std::ofstream(content / "A_Starter.json") << R"({"$type": "Tests.TestSaleProvider", "_UniqueID": "starter",
        "_PricingData": {"_Price": {"_Currency": {"$ref": "g-lost"}, "_Amount": 5}}})";
    std::ofstream(content / "B_Lost.json")
        << R"({"$type": "Vesk.CurrencySystem.CurrencyDefinitionInt", "guid": "g-lost"})";
    database->LoadAll();
    ASSERT_EQ(database->Find("g-lost"), nullptr);
    const auto starter = std::dynamic_pointer_cast<TestSaleProvider>(database->FindByPath("A_Starter"));
    ASSERT_NE(starter, nullptr);
    ASSERT_NE(starter->PricingData(), nullptr);
    const auto& price = starter->PricingData()->PriceField();
    ASSERT_NE(price, nullptr);
    // The price object and its amount survive; only the currency is null. Code that uses a loaded
    // price must check the currency separately.
    EXPECT_EQ(price->Currency(), nullptr);
    EXPECT_EQ(price->DoubleAmount(), 5.0);
}

} // namespace
} // namespace Vesk::UniversalOffers::SaleTests
