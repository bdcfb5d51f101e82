/*
 * Turns game, advert, currency, offer and purchase activity into analytics events, conversion
 * events and user properties. When the base load is done, LoadRoutine subscribes to adverts,
 * currency pockets and game events, and asks to be told of three services that may register later.
 * The handlers build a list of optional parameters, where an empty entry stands for a missing
 * value, and pass it to LogGameEvent, or send a conversion event by name alone. The saved A/B
 * assignment is compared and updated when loading completes. OnDestroy removes the subscriptions
 * made by hand, and only if loading got far enough to make them.
 */
#include "meta/analytics/AnalyticsManager.h"

#include <algorithm>

#include "adverts/core/IAds.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "currency/model/ABaseCurrencyDefinition.h"
#include "currency/model/ICurrencyManager.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "gameplay/currencies/CurrencyGlobalData.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/root/LevelEndedEvent.h"
#include "gameplay/root/LevelStartedEvent.h"
#include "gameplay/root/ShopRerollEvent.h"
#include "gameplay/root/TalentUpgradeEvent.h"
#include "gameplay/root/UnitUpgradeEvent.h"
#include "gameplay/worlds/WorldInstance.h"
#include "gameplay/worlds/WorldManager.h"
#include "integrations/analytics/abtesting/ABTestContext.h"
#include "integrations/rateapp/RateAppEvents.h"
#include "meta/analytics/AnalyticsEvents.h"
#include "meta/analytics/RetentionCounterHandler.h"
#include "meta/analytics/SessionsCounterHandler.h"
#include "meta/share/ShareGameResult.h"
#include "meta/tutorials/TutorialEvents.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/text/NumberFormat.h"
#include "purchasing/iap/IPurchasingManager.h"
#include "purchasing/offers/IBaseOffer.h"
#include "purchasing/offers/PricingData.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"
#include "rewards/currency/ICurrencyRewardInstance.h"
#include "rewards/core/IRewardInstance.h"

namespace Cogfront::Entities::Analytics::Scripts
{
namespace
{

using Vesk::Analytics::AnalyticsParameter;
using Vesk::Analytics::AnalyticsParameters;
using Vesk::Core::GlobalManager::AGame;
namespace CurrencyRewards = Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods;

// Used for milestones: a conversion event goes out only when a counter equals a listed value
// exactly, so a milestone that a counter jumps over is not made up for later.
template <size_t N> bool AnalyticsIsEligible(const std::array<int32_t, N>& values, int32_t value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The result is reported as text, so the enum may be renumbered without changing the analytics,
// while editing a string here does change them. A value outside the enum leaves the switch and is
// reported as "Unknown".
const char* AnalyticsShareResultName(ShareGameResult result)
{
    switch (result)
    {
    case ShareGameResult::SharedWithReward:
        return "SharedWithReward";
    case ShareGameResult::SharedWithoutReward:
        return "SharedWithoutReward";
    case ShareGameResult::CopiedToClipboardWithReward:
        return "CopiedToClipboardWithReward";
    case ShareGameResult::CopiedToClipboardWithoutReward:
        return "CopiedToClipboardWithoutReward";
    case ShareGameResult::Canceled:
        return "Canceled";
    case ShareGameResult::Ignored:
        return "Ignored";
    case ShareGameResult::Unknown:
        break;
    }
    return "Unknown";
}

// The run's identifier, world number and 1-based mission of a level instance; absent entries without one.
void AnalyticsAppendLevel(AnalyticsParameters& parameters, const Engine::Ptr<LevelInstance>& level,
                          const Engine::Ptr<WorldInstance>& world, int32_t missionIndex)
{
    // Three entries are added in every case, with an empty one for a missing level or world. The
    // mission is therefore the last entry when this returns, which OnShopReroll relies on. A
    // mission index of 0 is reported as mission 1.
    parameters.push_back(level ? std::optional(AnalyticsParameter("battle_uid", level->ID())) : std::nullopt);
    parameters.push_back(world ? std::optional(AnalyticsParameter("world", world->WorldNumber())) : std::nullopt);
    parameters.push_back(AnalyticsParameter("mission", missionIndex + 1));
}

} // namespace

AnalyticsManager::AnalyticsManager() = default;
AnalyticsManager::~AnalyticsManager() = default;

// Builds a parameter named after the currency, with the amount as its value: the format
// "{0}_spent" and the analytics id "gems" give "gems_spent". A null amount, one that is not based
// on int32_t, or one without a definition gives an empty entry, so callers can add the result
// without checking it.
std::optional<AnalyticsParameter>
AnalyticsManager::CurrencyParameter(const char* format,
                                    const Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<>>& amount)
{
    const auto* whole = dynamic_cast<const Vesk::CurrencySystem::ICurrencyAmount<int32_t>*>(amount.get());
    if (whole == nullptr || !whole->CurrencyDefinition())
        return std::nullopt;
    std::string name = format;
    const std::string& id = whole->CurrencyDefinition()->AnalyticsID();
    // Only the first placeholder is replaced, 3 being the length of "{0}"; a format without a
    // placeholder is used as it stands.
    if (const size_t at = name.find("{0}"); at != std::string::npos)
        name.replace(at, 3, id);
    return AnalyticsParameter(std::move(name), whole->Value());
}

void AnalyticsManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Each of these may be unset, so the handlers test them before use. Without the rewarded
    // counter a completed video is not reported at all; without the A/B variable an assignment is
    // logged but cannot be remembered.
    context.ReadReference(fields, "_RewardedAdsWatched", m_RewardedAdsWatched);
    context.ReadReference(fields, "_InterstitialAdsWatched", m_InterstitialAdsWatched);
    context.ReadReference(fields, "_AssignedAbTestContextVariable", m_AssignedAbTestContextVariable);
}

void AnalyticsManager::Awake()
{
    BaseAnalyticsManager::Awake();
    // The sink has to sit on the manager's own game object; without one, the implementation is
    // left as it was.
    if (const auto sink = gameObject()->GetComponent<Vesk::Analytics::AAnalyticsImplementation>())
        SetImplementation(sink);
}

void AnalyticsManager::PopulateDependencies(DependencySet& dependencies)
{
    BaseAnalyticsManager::PopulateDependencies(dependencies);
    // Adverts and currencies must be there before this manager loads, because LoadRoutine looks
    // them up once and does not wait for them. The world, offer and purchasing services are not
    // listed, since they are picked up through callbacks whenever they register.
    dependencies.insert(typeid(Vesk::Adverts::IAds));
    dependencies.insert(typeid(Vesk::CurrencySystem::ICurrencyManager));
}

Engine::Task<> AnalyticsManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    Engine::Task<> baseLoad = BaseAnalyticsManager::LoadRoutine(std::move(progress));
    co_await baseLoad;
    // Tells OnDestroy that there are subscriptions to undo. A manager destroyed while the base
    // load is still running never gets here and skips that clean-up.
    _loaded = true;
    SubscribeToAds();
    // The callback refers to the manager weakly, so a request that is still waiting for its
    // service does not keep the manager alive.
    AGame::OnServiceWeak<WorldManager>(AGame::ServiceCallback<WorldManager>::BindWeak(
        SharedAs<AnalyticsManager>(), &AnalyticsManager::OnWorldManagerRegistered));
    SubscribeToPocket(CurrencyGlobalData::SoftCurrency(), "inv_coins", _softCurrencyPocket);
    SubscribeToPocket(CurrencyGlobalData::Gems(), "inv_gems", _gemsPocket);
    RegisterEventHandlers();
    AGame::OnServiceWeak<Vesk::UniversalOffers::OfferManager>(
        AGame::ServiceCallback<Vesk::UniversalOffers::OfferManager>::BindWeak(
            SharedAs<AnalyticsManager>(), &AnalyticsManager::OnOfferManagerRegistered));
    AGame::OnServiceWeak<Vesk::Purchasing::IPurchasingManager>(
        AGame::ServiceCallback<Vesk::Purchasing::IPurchasingManager>::BindWeak(
            SharedAs<AnalyticsManager>(), &AnalyticsManager::OnPurchasingManagerRegistered));
}

// Takes back only what was attached by hand: advert signals, service requests, and the purchase
// and offer listeners. What went through RegisterSignalListener or RegisterEventHandler is not
// touched here.
void AnalyticsManager::OnDestroy()
{
    BaseAnalyticsManager::OnDestroy();
    if (!_loaded)
        return;
    UnsubscribeFromAds();
    // Each cancel names the same method as its request in LoadRoutine, so a change to one has to
    // be made in the other.
    AGame::CancelOnServiceWeak<WorldManager>(
        AGame::ServiceCallback<WorldManager>::Bind(this, &AnalyticsManager::OnWorldManagerRegistered));
    AGame::CancelOnServiceWeak<Vesk::UniversalOffers::OfferManager>(
        AGame::ServiceCallback<Vesk::UniversalOffers::OfferManager>::Bind(this,
                                                                          &AnalyticsManager::OnOfferManagerRegistered));
    AGame::CancelOnServiceWeak<Vesk::Purchasing::IPurchasingManager>(
        AGame::ServiceCallback<Vesk::Purchasing::IPurchasingManager>::Bind(
            this, &AnalyticsManager::OnPurchasingManagerRegistered));
    // A pointer kept here does not show whether the service has already been taken down, so the
    // listener is removed only while the service is still registered.
    if (_purchasingManager && AGame::IsServiceRegistered<Vesk::Purchasing::IPurchasingManager>())
        _purchasingManager->OnPurchaseResultEvent().RemoveListener(
            Engine::Signal<
                Engine::Ptr<Engine::Purchasing::Product>, bool, bool,
                Engine::Purchasing::PurchaseFailureReason>::Callback::Bind(this, &AnalyticsManager::OnPurchaseResult));
    if (const auto offerManager = _offerManager.lock())
        offerManager->OfferPurchased().RemoveListener(
            Engine::Signal<
                Vesk::UniversalOffers::OfferManager::OfferPtr,
                Vesk::UniversalOffers::OfferManager::ContextPtr>::Callback::Bind(this,
                                                                                 &AnalyticsManager::OnOfferPurchased));
    _purchasingManager.reset();
}

void AnalyticsManager::SubscribeToAds()
{
    // Without an advert service the manager carries on without advert reporting, and the lookup is
    // not repeated here. Each listener added below needs its counterpart in UnsubscribeFromAds.
    if (!AGame::TryGetService(_ads) || !_ads)
        return;
    // Not through RegisterSignalListener: the advert service drops its signals when it goes, which may be first.
    _ads->OnRewardedVideoCompletedSignal().AddListener(
        Engine::Signal<std::string>::Callback::Bind(this, &AnalyticsManager::OnRewardedVideoCompleted));
    _ads->OnInterstitialVisibleChangeSignal().AddListener(
        Engine::Signal<bool>::Callback::Bind(this, &AnalyticsManager::OnInterstitialVisibleChange));
    _ads->OnRewardedVideoFailedToDisplaySignal().AddListener(
        Engine::Signal<std::string, Vesk::Adverts::AdInfoPtr>::Callback::Bind(
            this, &AnalyticsManager::OnRewardedVideoFailedToDisplay));
}

void AnalyticsManager::UnsubscribeFromAds()
{
    // The pointer can outlast the service object's destruction, so being non-null is not enough.
    // The interface is cast to the engine's object type to ask whether it is still alive before
    // its signals are touched.
    const auto adsObject = std::dynamic_pointer_cast<Engine::Object>(_ads);
    if (Engine::IsAlive(adsObject))
    {
        _ads->OnRewardedVideoCompletedSignal().RemoveListener(
            Engine::Signal<std::string>::Callback::Bind(this, &AnalyticsManager::OnRewardedVideoCompleted));
        _ads->OnInterstitialVisibleChangeSignal().RemoveListener(
            Engine::Signal<bool>::Callback::Bind(this, &AnalyticsManager::OnInterstitialVisibleChange));
        _ads->OnRewardedVideoFailedToDisplaySignal().RemoveListener(
            Engine::Signal<std::string, Vesk::Adverts::AdInfoPtr>::Callback::Bind(
                this, &AnalyticsManager::OnRewardedVideoFailedToDisplay));
    }
    // Released even when the service was already dead and no listener was removed.
    _ads.reset();
}

void AnalyticsManager::OnWorldManagerRegistered(Engine::Ptr<WorldManager> worldManager)
{
    if (!worldManager)
        return;
    _worldManager = std::move(worldManager);
    // Unlike the advert and offer listeners, this one is registered through the base class helper,
    // so OnDestroy has no matching removal.
    RegisterSignalListener(_worldManager->OnWorldsChanged(),
                           Engine::Signal<>::Callback::Bind(this, &AnalyticsManager::UpdateWorldUserProperties));
    // The signal reports later changes only, so the current world is sent once right away.
    UpdateWorldUserProperties();
}

// Asks for the service afresh instead of using the kept pointer, so nothing is sent once the world
// manager is no longer registered, or while there is no current world.
void AnalyticsManager::UpdateWorldUserProperties()
{
    Engine::Ptr<WorldManager> worldManager;
    if (!AGame::TryGetService(worldManager) || !worldManager)
        return;
    const Engine::Ptr<WorldInstance> world = worldManager->GetCurrentWorld();
    if (!world)
        return;
    SetUserProperty("max_world", Engine::ToInvariantString(world->WorldNumber()));
    // The reported mission is the one after those completed: with 4 completed, max_mission is 5.
    SetUserProperty("max_mission", Engine::ToInvariantString(world->CompletedMissions() + 1));
}

// Keeps a currency's whole-number pocket in the caller's member and mirrors each change into a
// user property. Nothing is sent at subscription, so the property first goes out with the next
// change. A missing definition or currency manager leaves the caller's member as it was, while a
// currency without such a pocket sets it to null.
void AnalyticsManager::SubscribeToPocket(const Engine::Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition>& definition,
                                         const std::string& propertyName, Engine::Ptr<IntPocket>& kept)
{
    Engine::Ptr<Vesk::CurrencySystem::ICurrencyManager> currencies;
    if (!definition || !AGame::TryGetService(currencies) || !currencies)
        return;
    kept = currencies->GetCurrencyPocket<int32_t>(definition);
    if (!kept)
        return;
    // The property name is captured by value, because the callers pass temporary strings that are
    // gone long before the first change arrives.
    RegisterSignalListener(
        kept->SignalOnCurrencyChange(),
        IntPocket::ChangeSignal::Callback([this, propertyName](IntPocket* pocket, const IntPocket::Change&) {
            if (pocket != nullptr)
                SetUserProperty(propertyName, Engine::ToInvariantString(pocket->Value()));
        }));
}

// Connects each event type to its report. Events that need a decision or a longer parameter list
// have their own methods, and the lambdas cover those that forward a value or two. The lambdas
// capture the manager directly, so these handlers must not outlive it.
void AnalyticsManager::RegisterEventHandlers()
{
    using Vesk::Core::Events::EventHandler;
    RegisterEventHandler(EventHandler<EventFirstAppOpen>::Bind(this, &AnalyticsManager::OnFirstAppOpen));
    RegisterEventHandler(EventHandler<EventLoadCompleted>::Bind(this, &AnalyticsManager::OnLoadCompleted));
    RegisterEventHandler(
        EventHandler<EventSessionCounterChanged>::Bind(this, &AnalyticsManager::OnSessionCounterChanged));
    RegisterEventHandler(
        EventHandler<EventRetentionCounterChanged>::Bind(this, &AnalyticsManager::OnRetentionCounterChanged));
    RegisterEventHandler(
        EventHandler<EventDailyRewardsInteraction>::Bind(this, &AnalyticsManager::OnDailyRewardsInteraction));
    RegisterEventHandler(EventHandler<Vesk::RateApp::EventRateAppShown>(
        [this](Vesk::RateApp::EventRateAppShown&) { LogGameEvent("rate_app_shown", {ParamTimeInGame()}); }));
    RegisterEventHandler(EventHandler<Vesk::RateApp::EventRateAppResult>([this](Vesk::RateApp::EventRateAppResult& e) {
        // A result that carries no rating is sent as 0.
        LogGameEvent("rate_app_result",
                     {AnalyticsParameter("rating_result", int32_t{e.Rating.value_or(0)}), ParamTimeInGame()});
    }));
    RegisterEventHandler(EventHandler<EventShareGameWindowOpened>(
        [this](EventShareGameWindowOpened&) { LogGameEvent("share_game_shown", {ParamTimeInGame()}); }));
    RegisterEventHandler(EventHandler<EventShareGameResult>([this](EventShareGameResult& e) {
        LogGameEvent("share_game_result",
                     {AnalyticsParameter("share_result", AnalyticsShareResultName(e.Result)), ParamTimeInGame()});
    }));
    RegisterEventHandler(
        EventHandler<Tutorial::Scripts::EventTutorialTriggered>([this](Tutorial::Scripts::EventTutorialTriggered& e) {
            // The id becomes part of the event name, so "intro" gives "user_tutorial_intro";
            // without an id there would be only the bare prefix, and nothing is sent.
            if (!e.TutorialId.empty())
                LogConversionEvent("user_tutorial_" + e.TutorialId);
        }));
    RegisterEventHandler(EventHandler<LevelStartedEvent>::Bind(this, &AnalyticsManager::OnLevelStarted));
    RegisterEventHandler(EventHandler<LevelEndedEvent>::Bind(this, &AnalyticsManager::OnLevelEnded));
    RegisterEventHandler(EventHandler<TalentUpgradeEvent>::Bind(this, &AnalyticsManager::OnTalentUpgrade));
    RegisterEventHandler(EventHandler<UnitUpgradeEvent>::Bind(this, &AnalyticsManager::OnUnitUpgrade));
    RegisterEventHandler(EventHandler<ShopRerollEvent>::Bind(this, &AnalyticsManager::OnShopReroll));
}

void AnalyticsManager::OnOfferManagerRegistered(Engine::Ptr<Vesk::UniversalOffers::OfferManager> offerManager)
{
    if (!offerManager)
        return;
    // Held weakly, so the analytics do not prolong the offer manager's life; OnDestroy has to lock
    // the reference and skips the removal when the offer manager is already gone.
    _offerManager = offerManager;
    offerManager->OfferPurchased().AddListener(
        Engine::Signal<Vesk::UniversalOffers::OfferManager::OfferPtr, Vesk::UniversalOffers::OfferManager::ContextPtr>::
            Callback::Bind(this, &AnalyticsManager::OnOfferPurchased));
}

void AnalyticsManager::OnPurchasingManagerRegistered(
    Engine::Ptr<Vesk::Purchasing::IPurchasingManager> purchasingManager)
{
    if (!purchasingManager)
        return;
    // Held strongly, in contrast to the offer manager, so OnDestroy must release the pointer as
    // well as remove the listener.
    _purchasingManager = std::move(purchasingManager);
    _purchasingManager->OnPurchaseResultEvent().AddListener(
        Engine::Signal<Engine::Ptr<Engine::Purchasing::Product>, bool, bool,
                       Engine::Purchasing::PurchaseFailureReason>::Callback::Bind(this,
                                                                                  &AnalyticsManager::OnPurchaseResult));
}

// The single way out for this class's ordinary events, which fixes the last argument of LogEvent
// in one place. Conversion events take the separate LogConversionEvent path.
void AnalyticsManager::LogGameEvent(const std::string& eventName, AnalyticsParameters parameters)
{
    LogEvent(eventName, parameters, false);
}

void AnalyticsManager::OnRewardedVideoCompleted(std::string locationId)
{
    if (!m_RewardedAdsWatched)
        return;
    // Joins the last screen and the advert's location, so "Shop" and "revive" give "Shop_revive".
    // When no screen is known, the text starts with the underscore.
    const std::string context = LastScreenClass().value_or(std::string()) + "_" + locationId;
    SetUserProperty("rew_ads_watched", Engine::ToInvariantString(m_RewardedAdsWatched->GetValue()));
    LogGameEvent("video_ad_watched", {AnalyticsParameter("context", context), ParamTimeInGame()});
    // The counter is only read here, not raised, so both the property and the milestone show
    // whatever it holds when the signal arrives.
    if (const int32_t watched = m_RewardedAdsWatched->GetValue();
        AnalyticsIsEligible(AdsWatchedEligibleValues, watched))
        LogConversionEvent("user_ads_watched_" + Engine::ToInvariantString(watched));
    // Sent for each video reported, whether or not the count was a milestone.
    LogConversionEvent("ad_impression");
}

void AnalyticsManager::OnInterstitialVisibleChange(bool visible)
{
    static_cast<void>(visible);
    if (!m_InterstitialAdsWatched)
        return;
    SetUserProperty("inter_ads_watched", Engine::ToInvariantString(m_InterstitialAdsWatched->GetValue()));
    LogConversionEvent("ad_impression_interest");
}

void AnalyticsManager::OnRewardedVideoFailedToDisplay(std::string locationId, Vesk::Adverts::AdInfoPtr info)
{
    static_cast<void>(info);
    // The helper decides by location, so one placement that keeps failing can be held back without
    // silencing the others.
    if (!_videoAdNotAvailableTrackingCooldownHelper.ShouldReport(locationId))
        return;
    LogGameEvent("video_ad_not_available", {AnalyticsParameter("context", locationId), ParamTimeInGame()});
}

void AnalyticsManager::OnOfferPurchased(Vesk::UniversalOffers::OfferManager::OfferPtr offer,
                                        Vesk::UniversalOffers::OfferManager::ContextPtr context)
{
    static_cast<void>(context);
    // The offer supplies the id, price type and price below, so without it there is nothing useful
    // to send; the loss is written to the log instead of passing unnoticed.
    if (!offer)
    {
        VDEBUG_LOG_ERROR("[AnalyticsManager] An offer purchase was reported without its offer; not logged");
        return;
    }
    using Vesk::UniversalOffers::PricingType;
    const PricingType type = offer->PricingType();
    AnalyticsParameters parameters{
        AnalyticsParameter("offer_id", offer->OfferID()),
        AnalyticsParameter("offer_price_type_id", Vesk::UniversalOffers::PricingTypeName(type))};
    // Two price types carry an extra entry: virtual currency adds the amount under the currency's
    // name, and real currency adds the store product's id. Other types send only the two common
    // entries.
    if (type == PricingType::VirtualCurrency)
        parameters.push_back(CurrencyParameter("{0}_spent", offer->Price()));
    else if (type == PricingType::RealCurrency)
        parameters.push_back(AnalyticsParameter("offer_product_id", offer->ProductID().ID()));
    LogGameEvent("offer_purchase_completed", std::move(parameters));
}

void AnalyticsManager::OnPurchaseResult(Engine::Ptr<Engine::Purchasing::Product> product, bool purchased, bool consumed,
                                        Engine::Purchasing::PurchaseFailureReason reason)
{
    static_cast<void>(consumed);
    static_cast<void>(reason);
    // Tested before the product, so a failed purchase that comes without a product ends quietly
    // and is not logged as an error.
    if (!purchased)
        return;
    if (!product)
    {
        VDEBUG_LOG_ERROR("[AnalyticsManager] A purchase was reported without its product; not logged");
        return;
    }
    LogGameEvent("purchase_completed", {AnalyticsParameter("product_id", product->definition().id), ParamTimeInGame()});
}

void AnalyticsManager::OnFirstAppOpen(EventFirstAppOpen& event)
{
    static_cast<void>(event);
    LogGameEvent("new_user", {});
}

void AnalyticsManager::OnLoadCompleted(EventLoadCompleted& event)
{
    // The end of loading serves as the start of a session. The A/B assignment is settled before
    // the session and retention counters move, so a conversion event caused by a counter change
    // comes after any new_test_assigned event.
    LogGameEvent("load_completed", {AnalyticsParameter("loadingTime", event.LoadingTime)});
    AssignABTest();
    SessionsCounterHandler::IncrementSessionsCounter();
    RetentionCounterHandler::RecalculateRetentionOnSessionStart();
}

void AnalyticsManager::OnSessionCounterChanged(EventSessionCounterChanged& event)
{
    // If 5 is a listed value, session 5 gives "user_session_5"; a number that is not listed sends
    // nothing.
    if (AnalyticsIsEligible(SessionEligibleValues, event.CurrentSessionNumber))
        LogConversionEvent("user_session_" + Engine::ToInvariantString(event.CurrentSessionNumber));
}

void AnalyticsManager::OnRetentionCounterChanged(EventRetentionCounterChanged& event)
{
    // Works like the session milestones, but with a "d" before the number: a listed value of 7
    // gives "user_retention_d7".
    if (AnalyticsIsEligible(RetentionEligibleValues, event.CurrentRetention))
        LogConversionEvent("user_retention_d" + Engine::ToInvariantString(event.CurrentRetention));
}

void AnalyticsManager::OnDailyRewardsInteraction(EventDailyRewardsInteraction& event)
{
    static_cast<void>(event);
    LogGameEvent("daily_reward_interaction", {ParamTimeInGame()});
}

void AnalyticsManager::OnLevelStarted(LevelStartedEvent& event)
{
    AnalyticsParameters parameters;
    AnalyticsAppendLevel(parameters, event.LevelInstance, event.WorldInstance, event.MissionIndex);
    parameters.push_back(ParamTimeInGame());
    LogGameEvent("battle_started", std::move(parameters));
}

void AnalyticsManager::OnLevelEnded(LevelEndedEvent& event)
{
    AnalyticsParameters parameters;
    AnalyticsAppendLevel(parameters, event.LevelInstance, event.WorldInstance, event.MissionIndex);
    // The wave index counts from 0, so a battle that ends at index 9 reports a max_wave of 10.
    parameters.push_back(AnalyticsParameter("max_wave", event.WaveIndex + 1));
    // Sent as the enum's number, unlike the share result, so reordering that enum would change the
    // meaning of reported values.
    parameters.push_back(AnalyticsParameter("result", static_cast<int32_t>(event.Result)));
    parameters.push_back(ParamTimeInGame());
    if (event.Reward)
    {
        // Summed on a copy, so the event's reward stays as it was.
        const auto summed =
            CurrencyRewards::ExtractAndSumUpCurrencyInstances(event.Reward->GetCopy(true), false, nullptr);
        // Each currency gets an entry of its own, so ids "coins" and "gems" give "coins_gained"
        // and "gems_gained". Null entries are skipped, and a reward that yields no sum leaves the
        // event without any of these.
        if (summed)
            for (const auto& currency : *summed)
                if (currency)
                    parameters.push_back(CurrencyParameter("{0}_gained", currency->CurrencyAmount()));
    }
    LogGameEvent("battle_ended", std::move(parameters));
}

void AnalyticsManager::OnShopReroll(ShopRerollEvent& event)
{
    AnalyticsParameters parameters;
    const Engine::Ptr<LevelInstance>& level = event.LevelInstance;
    // The world and mission are taken from the level here. Without a level, the index 0 is only a
    // filler that would be reported as mission 1.
    AnalyticsAppendLevel(parameters, level, level ? level->World() : nullptr, level ? level->MissionIndex() : 0);
    // Empties that filler. The mission is found by being the last entry, so this line has to
    // follow the helper directly, and the helper must go on adding the mission last.
    if (!level)
        parameters.back().reset();
    // A wave index of 2 is reported as 3; without a level the entry stays in the list but is
    // empty.
    parameters.push_back(level ? std::optional(AnalyticsParameter("next_wave", level->WaveIndex() + 1)) : std::nullopt);
    parameters.push_back(ParamTimeInGame());
    if (event.CurrencySpent)
        parameters.push_back(CurrencyParameter("{0}_spent", event.CurrencySpent));
    LogGameEvent("shop_rerolled", std::move(parameters));
}

// An amount that CurrencyParameter cannot express leaves only its own entry empty; the talent,
// level and time still go out.
void AnalyticsManager::OnTalentUpgrade(TalentUpgradeEvent& event)
{
    LogGameEvent("talent_upgraded",
                 {AnalyticsParameter("talent_id", event.TalentID), AnalyticsParameter("level", event.Level),
                  CurrencyParameter("{0}_spent", event.CurrencySpent), ParamTimeInGame()});
}

void AnalyticsManager::OnUnitUpgrade(UnitUpgradeEvent& event)
{
    LogGameEvent("unit_upgraded",
                 {AnalyticsParameter("unit_id", event.UnitID), AnalyticsParameter("level", event.Level),
                  CurrencyParameter("{0}_spent", event.CurrencySpent), ParamTimeInGame()});
}

// Logs an A/B assignment when it differs from the saved one, then saves it so that later loads
// stay silent. When no test is running, a saved assignment is cleared, so joining the same test
// again later counts as new.
void AnalyticsManager::AssignABTest()
{
    using Vesk::Analytics::ABTesting::ABTestConfigSaveEntry;
    // An unset variable and an empty saved value both lead to no current test, so the code below
    // treats the player as not yet assigned.
    const auto saved = m_AssignedAbTestContextVariable ? m_AssignedAbTestContextVariable->GetValue() : nullptr;
    const auto current = saved ? saved->CurrentlyAssignedTest() : std::nullopt;
    if (m_ABTestContextConfig && m_ABTestContextConfig->IsInTesting())
    {
        // Test and variant must both match: moving from one variant to another within the same
        // test is logged as a new assignment.
        if (current && current->TestId() == m_ABTestContextConfig->TestName() &&
            current->TestVariant() == m_ABTestContextConfig->VariantId())
            return;
        LogGameEvent("new_test_assigned",
                     {AnalyticsParameter("target_users", Vesk::Analytics::ABTesting::ToString(
                                                             m_ABTestContextConfig->TargetUsersValue())),
                      AnalyticsParameter("activation_event", m_ABTestContextConfig->ActivationEvent()),
                      AnalyticsParameter("other_segmentation", m_ABTestContextConfig->OtherSegmentation())});
        // Without a saved object the assignment is logged but not kept, so it is logged again the
        // next time loading completes.
        if (saved)
            saved->SetAssignedAbTest(
                ABTestConfigSaveEntry(m_ABTestContextConfig->TestName(), m_ABTestContextConfig->VariantId()));
        return;
    }
    if (current && saved)
        saved->SetAssignedAbTest(std::nullopt);
}

} // namespace Cogfront::Entities::Analytics::Scripts
