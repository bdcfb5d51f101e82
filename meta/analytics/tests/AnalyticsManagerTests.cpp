/*
 * Tests the game's analytics manager from the outside: events go in through the global aggregator
 * or the signals of the advert, offer and purchasing services, and the events and user properties
 * that reach a recording sink are checked. The fixture builds the services and the saved variables
 * first and then loads a manager over them. Events are compared as lines of text, so one
 * comparison covers name, parameter order, value type and absent entries. Taking the log also
 * empties it, so each check sees only what happened since the previous one.
 */
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adverts/core/MultiSourceAdsManager.h"
#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "currency/model/CurrencyAmount.h"
#include "currency/model/CurrencyDefinitionDouble.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "data/testing/DataContainerTestSupport.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/root/LevelEndedEvent.h"
#include "gameplay/root/LevelStartedEvent.h"
#include "gameplay/root/ShopRerollEvent.h"
#include "gameplay/root/TalentUpgradeEvent.h"
#include "gameplay/worlds/WorldInstance.h"
#include "integrations/analytics/abtesting/ABTestContext.h"
#include "integrations/rateapp/RateAppEvents.h"
#include "integrations/testing/AnalyticsTestSupport.h"
#include "meta/analytics/AnalyticsEvents.h"
#include "meta/analytics/AnalyticsManager.h"
#include "meta/analytics/RetentionCounterHandler.h"
#include "meta/analytics/SessionsCounterHandler.h"
#include "meta/share/ShareGameResult.h"
#include "meta/tutorials/TutorialEvents.h"
#include "platform/purchasing/Product.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/PreferenceStore.h"
#include "purchasing/iap/IAPManager.h"
#include "purchasing/offers/IBaseOffer.h"
#include "purchasing/offers/OfferManager.h"
#include "rewards/core/MultiRewardInstance.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"
#include "rewards/testing/RewardTestDoubles.h"

namespace Cogfront::AnalyticsManagerTests
{
namespace
{

using namespace Entities::Analytics::Scripts;
using Vesk::Analytics::AnalyticsParameters;
using Vesk::Analytics::AnalyticsValue;
using Vesk::Analytics::ABTesting::ABTestConfigSaveEntry;
using Vesk::Analytics::ABTesting::AbTestContextConfig;
using Vesk::Analytics::ABTesting::AbTestContextVariable;
using Vesk::Analytics::ABTesting::ABTestVariant;
using Vesk::Analytics::Testing::FixedEngagementTracker;
using Vesk::Analytics::Testing::RecordingAnalyticsSink;
using Vesk::Core::GlobalManager::AGame;
using Vesk::CurrencySystem::CurrencyAmount;
using Vesk::CurrencySystem::CurrencyDefinitionDouble;
using Vesk::CurrencySystem::CurrencyDefinitionInt;
using Vesk::CurrencySystem::ICurrencyAmount;
using Vesk::DataStructures::Variables::PersistentVariables::PersistentIntVariable;
using Strings = std::vector<std::string>;

// One parameter as text: 32-bit plain, 64-bit with "L", text quoted, an absent entry as "-".
std::string DescribeParameter(const std::optional<Vesk::Analytics::AnalyticsParameter>& parameter)
{
    // Has to come first, as the code below dereferences the optional.
    if (!parameter)
        return "-";
    std::string text = parameter->ParameterName + "=";
    const AnalyticsValue& value = parameter->Value;
    // get_if matches only the exact type held, so 7 and 7L stay different texts and a change of
    // integer width fails a test.
    if (const auto* i = std::get_if<int32_t>(&value))
        return text + std::to_string(*i);
    if (const auto* l = std::get_if<int64_t>(&value))
        return text + std::to_string(*l) + "L";
    if (const auto* s = std::get_if<std::string>(&value))
        return text + "\"" + *s + "\"";
    if (const auto* b = std::get_if<bool>(&value))
        return text + (*b ? "true" : "false");
    if (const auto* d = std::get_if<double>(&value))
        return text + std::to_string(*d) + "d";
    // Reached when the value holds none of the types tried above.
    return text + "none";
}

// Joins the name and the parameters with single spaces in the order they were sent, for example
// "load_completed loadingTime=1200".
std::string DescribeEvent(const RecordingAnalyticsSink::Event& event)
{
    std::string text = event.Name;
    for (const auto& parameter : event.Parameters)
        text += " " + DescribeParameter(parameter);
    return text;
}

// An offer with a fixed ID that is always available. Its pricing type, price and product are
// chosen independently, so a test can give it a price or product that its pricing type should keep
// out of the log.
class TestOffer final : public Engine::Object, public Vesk::UniversalOffers::IBaseOffer
{
public:
    TestOffer(Vesk::UniversalOffers::PricingType type, Engine::Ptr<ICurrencyAmount<>> price, std::string product)
        : _type(type), _price(std::move(price)), _product(std::move(product))
    {
    }
    std::string OfferID() const override { return "starter"; }
    Vesk::UniversalOffers::PricingType PricingType() const override { return _type; }
    Vesk::Purchasing::ProductID ProductID() const override { return Vesk::Purchasing::ProductID(_product); }
    Engine::Ptr<ICurrencyAmount<>> Price() const override { return _price; }
    Engine::Ptr<Vesk::UniversalOffers::PricingData> PricingData() const override { return nullptr; }
    bool IsAvailable() const override { return true; }

private:
    Vesk::UniversalOffers::PricingType _type;
    Engine::Ptr<ICurrencyAmount<>> _price;
    std::string _product;
};

// A save folder with a recording sink, a fixed engaged time (75 s), a loaded advert service, the counter variables,
// an A/B variable and the game's analytics manager loaded over them.
class AnalyticsManagerTest : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    // LoadManager comes last because it hands the manager the variables made here. No A/B config
    // exists at this point, so each test starts without one.
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        // The expected parameter names coins_gained and coins_spent carry this ID.
        coins->SetAnalyticsID("coins");
        AGame::RegisterService<Vesk::Analytics::EngagementTracking::IEngagementTimeTracker>(tracker);
        ads = Engine::GameObject::Create("Ads")->AddComponent<Vesk::Adverts::MultiSourceAdsManager>();
        ASSERT_TRUE(ads->Load(nullptr).IsCompletedSuccessfully());
        const auto definition = MakeDefinition("analytics");
        rewarded = MakeVariable<PersistentIntVariable>(definition, "RewardedAdsWatched");
        interstitials = MakeVariable<PersistentIntVariable>(definition, "InterstitialAdsWatched");
        abVariable = MakeVariable<AbTestContextVariable>(definition, "AbTestContext");
        LoadManager();
    }
    void TearDown() override
    {
        // Null when a test has already destroyed the manager itself; otherwise its object goes
        // before the base fixture is torn down.
        if (manager)
            Engine::DestroyImmediate(manager->gameObject());
        DataContainerFixture::TearDown();
    }

    // The sink sits on a different object from the manager, so it has to be handed over
    // explicitly. Everything is set before Load runs.
    void LoadManager()
    {
        sink = Engine::GameObject::Create("Sink")->AddComponent<RecordingAnalyticsSink>();
        manager = Engine::GameObject::Create("Analytics")->AddComponent<AnalyticsManager>();
        manager->SetImplementation(sink);
        manager->SetRewardedAdsWatched(rewarded);
        manager->SetInterstitialAdsWatched(interstitials);
        manager->SetAssignedAbTestContextVariable(abVariable);
        manager->SetABTestContextConfig(abConfig);
        // A failed assertion returns only from this function, but GoogleTest still skips the test
        // body after a fatal failure during SetUp.
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    }

    // T is deduced from the argument, so the aggregator receives each event under its own type.
    template <class T> void Trigger(T event) { AGame::GlobalEventAggregator()->Trigger(event); }
    Strings Logged() const
    {
        Strings logged;
        for (const auto& event : sink->Events)
            logged.push_back(DescribeEvent(event));
        return logged;
    }
    // Returns the events as text and empties both recordings. User properties are dropped as well,
    // so a test that needs them must check them before this call.
    Strings TakeLogged()
    {
        Strings logged = Logged();
        sink->Events.clear();
        sink->UserProperties.clear();
        return logged;
    }
    // Makes a new amount on each call, always over the fixture's one coins definition.
    Engine::Ptr<ICurrencyAmount<>> Coins(int32_t value) const
    {
        return Engine::MakeObject<CurrencyAmount<int32_t>>(coins, value);
    }

    // The coins and the tracker are made by member initialisers, so they exist before SetUp names
    // the one and registers the other.
    Engine::Ptr<CurrencyDefinitionInt> coins = CurrencyTesting::MakeCurrency<CurrencyDefinitionInt>("SoftCurrency");
    Engine::Ptr<FixedEngagementTracker> tracker = Engine::MakeObject<FixedEngagementTracker>();
    Engine::Ptr<Vesk::Adverts::MultiSourceAdsManager> ads;
    Engine::Ptr<PersistentIntVariable> rewarded;
    Engine::Ptr<PersistentIntVariable> interstitials;
    Engine::Ptr<AbTestContextVariable> abVariable;
    // Null until a test makes a config; LoadManager passes it on as it is.
    Engine::Ptr<AbTestContextConfig> abConfig;
    Engine::Ptr<RecordingAnalyticsSink> sink;
    Engine::Ptr<AnalyticsManager> manager;
};

TEST_F(AnalyticsManagerTest, AManagerBesideASinkSendsThroughIt)
{
    // The fixture's manager goes first, so that only the new one is left to log.
    Engine::DestroyImmediate(manager->gameObject());
    const auto object = Engine::GameObject::Create("Authored analytics");
    // SetImplementation is not called here: the manager has to find the sink on its own object.
    // Both components are in place before Load.
    const auto beside = object->AddComponent<RecordingAnalyticsSink>();
    manager = object->AddComponent<AnalyticsManager>();
    ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    manager->LogEvent("beside");
    ASSERT_EQ(beside->Events.size(), 1u);
    EXPECT_EQ(beside->Events[0].Name, "beside");
    // The fixture's sink still exists on its own object and shows that nothing was sent there.
    EXPECT_TRUE(sink->Events.empty());
}

TEST_F(AnalyticsManagerTest, TheAdvertServiceGoingFirstLeavesNothingToUndo)
{
    // The reverse of the usual order: the manager is destroyed when the advert service whose
    // signals it listened to is already gone.
    Engine::DestroyImmediate(ads->gameObject());
    Engine::DestroyImmediate(manager->gameObject());
    // Keeps TearDown from destroying the same object a second time.
    manager = nullptr;
    // SUCCEED checks nothing by itself; the test passes when both destructions above run through.
    SUCCEED() << "no signal of the gone advert service was touched";
}

TEST_F(AnalyticsManagerTest, GameEventsAreLoggedWithTheirNamesAndTypedParametersInOrder)
{
    namespace CurrencyRewards = Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods;
    const auto world = Engine::MakeObject<WorldInstance>(nullptr, 1, nullptr);
    const auto level = Engine::MakeObject<LevelInstance>(world, 2, 3);
    // The test does not choose the level's ID, so the expected text is built from the object.
    const std::string uid = "battle_uid=\"" + level->ID() + "\"";
    // 15 + 5 coins and some dust, which is not a whole-number currency and so gives an absent entry.
    const auto dust = CurrencyTesting::MakeCurrency<CurrencyDefinitionDouble>("Dust");
    // The two coin amounts are kept apart by the dust, so coins_gained=20 needs a sum over the
    // whole reward and not just over neighbours. Coins returns the untyped interface, hence the
    // casts to the 32-bit one.
    const auto reward = Engine::MakeObject<Vesk::Rewards::MultiRewardInstance>(
        std::vector<Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>>{
            CurrencyRewards::ToRewardInstance(*std::dynamic_pointer_cast<ICurrencyAmount<int32_t>>(Coins(15))),
            CurrencyRewards::ToRewardInstance(CurrencyAmount<double>(dust, 0.5)),
            CurrencyRewards::ToRewardInstance(*std::dynamic_pointer_cast<ICurrencyAmount<int32_t>>(Coins(5)))});

    // Kept as text, so that a later change to the reward cannot change the value it is compared
    // with.
    const std::string rewardBefore = Vesk::Rewards::Testing::DescribeReward(reward);

    // The order here is the order of the expected lines. The load event comes last because it can
    // log further events of its own after load_completed.
    Trigger(LevelStartedEvent(level, world, 2));
    Trigger(LevelEndedEvent(level, world, 2, 4, RunResultType::Failure, reward));
    Trigger(ShopRerollEvent(level, Coins(7)));
    Trigger(TalentUpgradeEvent("armor", 3, Engine::MakeObject<CurrencyAmount<double>>(dust, 1.0)));
    Trigger(Vesk::RateApp::EventRateAppResult());
    Trigger(EventShareGameResult(ShareGameResult::CopiedToClipboardWithReward));
    Trigger(EventLoadCompleted(1200));
    const Strings logged = TakeLogged();
    // Every 75L is the tracker's fixed engaged time, logged as a 64-bit value, while the counts
    // are 32-bit. The 4 given to LevelEndedEvent appears as max_wave=5. The talent is paid for in
    // dust, so a dash stands where the coins would be.
    const Strings expected{
        "battle_started " + uid + " world=2 mission=3 time_in_game=75L",
        "battle_ended " + uid + " world=2 mission=3 max_wave=5 result=0 time_in_game=75L coins_gained=20 -",
        "shop_rerolled " + uid + " world=2 mission=3 next_wave=1 time_in_game=75L coins_spent=7",
        "talent_upgraded talent_id=\"armor\" level=3 - time_in_game=75L",
        "rate_app_result rating_result=0 time_in_game=75L",
        "share_game_result share_result=\"CopiedToClipboardWithReward\" time_in_game=75L",
        "load_completed loadingTime=1200",
    };
    // Only the first seven lines are compared, since the load may add more behind them. The size
    // is asserted first because the range below would otherwise run past the end of the log.
    ASSERT_GE(logged.size(), expected.size());
    EXPECT_EQ(Strings(logged.begin(), logged.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
    EXPECT_EQ(Vesk::Rewards::Testing::DescribeReward(reward), rewardBefore) << "the event's reward is summed on a copy";
}

TEST_F(AnalyticsManagerTest, OffersPurchasesAndTutorialsLogOnlyWhatTheyCarry)
{
    using Vesk::UniversalOffers::PricingType;
    // The manager was loaded in SetUp, before these two services existed, so the lines expected
    // below also depend on it connecting to services that arrive later.
    auto offers = Engine::GameObject::Create("Offers")->AddComponent<Vesk::UniversalOffers::OfferManager>();
    ASSERT_TRUE(offers->Load(nullptr).IsCompletedSuccessfully());
    auto purchasing = Engine::GameObject::Create("Purchasing")->AddComponent<Vesk::Purchasing::IAPManager>();
    AGame::RegisterService<Vesk::Purchasing::IPurchasingManager>(purchasing);
    const auto product = Engine::MakeObject<Engine::Purchasing::Product>(
        Engine::Purchasing::ProductDefinition{"gems_pack", "gems_pack"}, Engine::Purchasing::ProductMetadata{}, true);

    // A real-currency offer logs its product and not its price: the 3 coins must not appear, and "
    // gems_pack " must arrive without its spaces.
    offers->OfferPurchased().Dispatch(Engine::MakeObject<TestOffer>(PricingType::RealCurrency, Coins(3), " gems_pack "),
                                      nullptr);
    // A virtual-currency offer logs what was spent; with an empty product there is no
    // offer_product_id.
    offers->OfferPurchased().Dispatch(Engine::MakeObject<TestOffer>(PricingType::VirtualCurrency, Coins(40), ""),
                                      nullptr);
    // For an advert offer both the price of 1 and the product "x" stay out of the log.
    offers->OfferPurchased().Dispatch(Engine::MakeObject<TestOffer>(PricingType::Advert, Coins(1), "x"), nullptr);
    // A cancelled purchase leaves no line; only the successful result that follows does.
    purchasing->OnPurchaseResultEvent().Dispatch(product, false, false,
                                                 Engine::Purchasing::PurchaseFailureReason::UserCancelled);
    purchasing->OnPurchaseResultEvent().Dispatch(product, true, true,
                                                 Engine::Purchasing::PurchaseFailureReason::Unknown);
    // An empty tutorial name logs nothing, while "first_battle" becomes part of the event name
    // itself.
    Trigger(Entities::Tutorial::Scripts::EventTutorialTriggered(""));
    Trigger(Entities::Tutorial::Scripts::EventTutorialTriggered("first_battle"));
    // Seven signals give five lines: the cancelled purchase and the nameless tutorial are missing.
    EXPECT_EQ(TakeLogged(), (Strings{
                                "offer_purchase_completed offer_id=\"starter\" offer_price_type_id=\"RealCurrency\" "
                                "offer_product_id=\"gems_pack\"",
                                "offer_purchase_completed offer_id=\"starter\" offer_price_type_id=\"VirtualCurrency\" "
                                "coins_spent=40",
                                "offer_purchase_completed offer_id=\"starter\" offer_price_type_id=\"Advert\"",
                                "purchase_completed product_id=\"gems_pack\" time_in_game=75L",
                                "user_tutorial_first_battle",
                            }));

    // Once the manager is gone, neither service reaches it.
    Engine::DestroyImmediate(manager->gameObject());
    // Makes TearDown skip the manager destroyed above.
    manager.reset();
    // The sink was emptied by the last TakeLogged and lives on its own object, so it outlasts the
    // manager and would still show a line sent now.
    purchasing->OnPurchaseResultEvent().Dispatch(product, true, true,
                                                 Engine::Purchasing::PurchaseFailureReason::Unknown);
    offers->OfferPurchased().Dispatch(Engine::MakeObject<TestOffer>(PricingType::Free, nullptr, ""), nullptr);
    EXPECT_TRUE(sink->Events.empty());
    // This test registered the service itself, so it also takes it back.
    AGame::UnregisterService<Vesk::Purchasing::IPurchasingManager>(purchasing);
}

// Works on the counter variables given to the manager: the tests set the count and then dispatch
// the advert signal, which must log according to the stored value.
TEST_F(AnalyticsManagerTest, AWatchedVideoSetsItsCountThenLogsTheWatchTheMilestoneAndTheImpression)
{
    struct Case
    {
        int32_t watched;
        Strings expected;
    };
    // A count of 5 is a milestone and 4 is not. Going down from 5 to 4 also shows that the count
    // is read from the variable and not kept by the manager. The location "shop" is logged as
    // "_shop".
    const std::vector<Case> cases{
        {5, {"video_ad_watched context=\"_shop\" time_in_game=75L", "user_ads_watched_5", "ad_impression"}},
        {4, {"video_ad_watched context=\"_shop\" time_in_game=75L", "ad_impression"}},
    };
    for (const Case& c : cases)
    {
        rewarded->SetValue(c.watched);
        ads->OnRewardedVideoCompletedSignal().Dispatch("shop");
        // Asserted, since the lines below read the first element. It also relies on the previous
        // round's TakeLogged having emptied the properties.
        ASSERT_EQ(sink->UserProperties.size(), 1u) << c.watched;
        EXPECT_EQ(sink->UserProperties[0].Name, "rew_ads_watched");
        EXPECT_EQ(sink->UserProperties[0].Value, std::to_string(c.watched));
        // EventsBefore is how many events the sink held when the property was set, so 0 puts it
        // ahead of the three or two events of this case.
        EXPECT_EQ(sink->UserProperties[0].EventsBefore, 0u) << "the count is set before the watch is logged";
        EXPECT_EQ(TakeLogged(), c.expected) << c.watched;
    }

    interstitials->SetValue(2);
    // Both the showing and the hiding log an event, so a single interstitial gives two lines.
    ads->OnInterstitialVisibleChangeSignal().Dispatch(true);
    ads->OnInterstitialVisibleChangeSignal().Dispatch(false);
    EXPECT_EQ(TakeLogged(), (Strings{"ad_impression_interest", "ad_impression_interest"}));
}

TEST_F(AnalyticsManagerTest, AFailedDisplayIsReportedOncePerLocationWithinFifteenSeconds)
{
    struct Case
    {
        double secondsApart;
        int reports;
    };
    // At 15 s the first entry's time equals the threshold, and as it is not older it still blocks
    // the second report. At 16 s it is one second older, so it is dropped and the location is
    // reported again.
    const std::vector<Case> cases{{10.0, 1}, {15.0, 1}, {16.0, 2}};
    for (size_t i = 0; i < cases.size(); ++i)
    {
        // A location of its own for each case, so an earlier case cannot suppress its first
        // report.
        const std::string location = "loc" + std::to_string(i);
        ads->OnRewardedVideoFailedToDisplaySignal().Dispatch(location, nullptr);
        clock().AdvanceSeconds(cases[i].secondsApart);
        ads->OnRewardedVideoFailedToDisplaySignal().Dispatch(location, nullptr);
        EXPECT_EQ(TakeLogged().size(), static_cast<size_t>(cases[i].reports)) << cases[i].secondsApart << " s apart";
        // Moves well past the cooldown, so that the reports of this case have expired when the
        // next one starts.
        clock().AdvanceSeconds(60.0);
    }
    // Two locations at the same moment are both reported, because the cooldown is kept per
    // location.
    ads->OnRewardedVideoFailedToDisplaySignal().Dispatch("a", nullptr);
    ads->OnRewardedVideoFailedToDisplaySignal().Dispatch("b", nullptr);
    EXPECT_EQ(TakeLogged(), (Strings{"video_ad_not_available context=\"a\" time_in_game=75L",
                                     "video_ad_not_available context=\"b\" time_in_game=75L"}));
}

TEST_F(AnalyticsManagerTest, EachLoadCountsASessionAndRetentionCountsDaysFromTheFirstLoad)
{
    Strings milestones;
    // The counter runs from 1 to 6, but only the values 2 to 5 log a milestone: the first and the
    // sixth load add no line of their own.
    for (int load = 1; load <= 6; ++load)
    {
        Trigger(EventLoadCompleted(10));
        for (const std::string& logged : TakeLogged())
            if (logged != "load_completed loadingTime=10")
                milestones.push_back(logged);
    }
    EXPECT_EQ(milestones, (Strings{"user_session_2", "user_session_3", "user_session_4", "user_session_5"}))
        << "every load on the first day: no retention day";
    const auto preferences = Engine::PreferenceStore::Global();
    // The clock has not moved since the first load, so its present time in whole seconds is the
    // registration date that load stored.
    const auto firstLoad = std::chrono::duration_cast<std::chrono::seconds>(clock().Now().time_since_epoch()).count();
    EXPECT_EQ(preferences->GetString(RetentionCounterHandler::REGISTRATION_DATE_KEY), std::to_string(firstLoad));
    // The six events alone make up the count; the manager's own Load in SetUp adds no session.
    EXPECT_EQ(SessionsCounterHandler::SessionsCounter(), 6);

    // A day and more later: one retention day per load, at most.
    clock().AdvanceSeconds(3 * 86400.0 + 1.0);
    // Three days have passed, yet the first load logs d1 and not d3. The second load logs no
    // retention event, although the counter stands at 2 afterwards.
    Trigger(EventLoadCompleted(10));
    Trigger(EventLoadCompleted(10));
    EXPECT_EQ(TakeLogged(),
              (Strings{"load_completed loadingTime=10", "user_retention_d1", "load_completed loadingTime=10"}));
    EXPECT_EQ(RetentionCounterHandler::RetentionCounter(), 2);

    // An unreadable registration date is reported and kept.
    preferences->SetString(RetentionCounterHandler::REGISTRATION_DATE_KEY, "yesterday");
    Trigger(EventLoadCompleted(10));
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "\"RegistrationDate\" is not a Unix time in seconds"));
    EXPECT_EQ(preferences->GetString(RetentionCounterHandler::REGISTRATION_DATE_KEY), "yesterday");
    EXPECT_EQ(RetentionCounterHandler::RetentionCounter(), 2);
}

TEST_F(AnalyticsManagerTest, AnAssignmentIsReportedOnceAndAChangedVariantMovesTheOldOneIntoTheHistory)
{
    abConfig = Engine::MakeObject<AbTestContextConfig>();
    abConfig->SetTest("shop_layout", ABTestVariant::V1, "grid");
    manager->SetABTestContextConfig(abConfig);
    // Loaded twice with the same config: the second load finds the assignment already saved and
    // must not report it again.
    Trigger(EventLoadCompleted(1));
    Trigger(EventLoadCompleted(1));
    const Strings first = TakeLogged();
    // The config sets only the test, so the other fields appear with their defaults. The whole
    // line is counted and not just its name, which checks those defaults too.
    EXPECT_EQ(std::count(first.begin(), first.end(),
                         "new_test_assigned target_users=\"undefined\" activation_event=\"\" other_segmentation=\"\""),
              1);
    // Guards the access to the second line below.
    ASSERT_GE(first.size(), 2u);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(first[1].rfind("new_test_assigned", 0), 0u) << "right after load_completed";

    // The manager already holds this config object, so changing it in place is enough and it is
    // not set again.
    abConfig->SetTest("shop_layout", ABTestVariant::V2, "list");
    Trigger(EventLoadCompleted(1));
    const Strings second = TakeLogged();
    // The log was emptied after the first two loads, so the one report counted here belongs to V2.
    EXPECT_EQ(std::count_if(second.begin(), second.end(),
                            [](const std::string& e) { return e.rfind("new_test_assigned", 0) == 0; }),
              1);
    // The saved value is a shared object: this pointer is used again after the config is removed,
    // and must then show the cleared assignment.
    const auto saved = abVariable->GetValue();
    EXPECT_EQ(saved->CurrentlyAssignedTest(), ABTestConfigSaveEntry("shop_layout", ABTestVariant::V2));
    // The history holds V1 alone, so the repeated load with an unchanged variant added nothing to
    // it.
    EXPECT_EQ(saved->PastAssignedTests(),
              (std::vector<ABTestConfigSaveEntry>{ABTestConfigSaveEntry("shop_layout", ABTestVariant::V1)}));

    // Without a config the assignment is cleared and nothing is reported.
    manager->SetABTestContextConfig(nullptr);
    Trigger(EventLoadCompleted(1));
    EXPECT_FALSE(saved->HasTestAssigned());
    for (const std::string& logged : TakeLogged())
        EXPECT_NE(logged.rfind("new_test_assigned", 0), 0u);
}

} // namespace
} // namespace Cogfront::AnalyticsManagerTests
