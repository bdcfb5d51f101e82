/*
 * Decides whether a banner, interstitial or rewarded advert may show, and asks the advert service
 * to show the first two. A request passes the global rules first (removal, conditions, cooldown
 * timers) and then the rules of its placement. Start subscribes to the games counter, the removal
 * event and the advert service, whose signals start the cooldowns and release the caller's
 * callback; OnDestroy undoes this. Recording a use and the start of a match is left to the
 * callers.
 */
#include "meta/monetization/MonetizationManager.h"

#include "adverts/core/IAds.h"
#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "meta/monetization/AdPlacementsConfigData.h"
#include "meta/monetization/AdsRemovedEvent.h"
#include "meta/monetization/MonetizationConfigData.h"
#include "meta/monetization/MonetizationSO.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/random/Random.h"
#include "progression/timers/BaseTimerController.h"

namespace Cogfront::Entities::Monetization
{

using Vesk::Core::GlobalManager::AGame;

MonetizationManager::MonetizationManager() : _chanceDraw([] { return Engine::Random::Value(); }) {}
MonetizationManager::~MonetizationManager() = default;

int32_t MonetizationManager::GamesPlayed() const
{
    // A missing counter reads as 0 games, which also holds back interstitials when there is no
    // config.
    return m_GamesPlayedVariable ? m_GamesPlayedVariable->GetValue() : 0;
}

Engine::Ptr<MonetizationSO> MonetizationManager::Data() const { return m_Data ? m_Data->GetValue() : nullptr; }

bool MonetizationManager::IsAnyAdVisiblyOpen() const
{
    Engine::Ptr<Vesk::Adverts::IAds> ads;
    // With no service nothing can be open, so the answer is false.
    if (!AGame::TryGetService(ads) || !ads)
        return false;
    return ads->IsInterstitialVisible() || ads->IsRewardedVideoVisible() || ads->IsOfferWallVisible() ||
           ads->IsAppOpenVisible();
}

bool MonetizationManager::CanShowAds() const
{
    Engine::Ptr<Vesk::Adverts::IAds> ads;
    // A missing service does not forbid adverts here; the methods that show one check for the
    // service themselves.
    return !(AGame::TryGetService(ads) && ads && ads->HasRemoveAds());
}

bool MonetizationManager::CanShowBanner() const
{
    // A missing config forbids the banner, unlike the interstitial and the rewarded advert, which
    // have a fallback.
    return CanShowAds() && m_MonetizationRemoteConfigData &&
           MonetizationConfigData::Holds(m_MonetizationRemoteConfigData->m_CanShowBanner);
}

bool MonetizationManager::CanShowInterstitial(bool ignoreCooldowns) const
{
    if (!CanShowAds())
        return false;
    // Without a config the games played decide alone: 2 games refuse, 3 allow. Timers and
    // `ignoreCooldowns` play no part on this path.
    if (!m_MonetizationRemoteConfigData)
        return GamesPlayed() > 2;
    if (!MonetizationConfigData::Holds(m_MonetizationRemoteConfigData->m_CanShowInterstitial))
        return false;
    // Skips only the two timers; the removal and the condition above still apply.
    if (ignoreCooldowns)
        return true;
    if (m_InterstitialsCooldownTimer && m_InterstitialsCooldownTimer->IsRunning())
        return false;
    // Either running timer is enough to refuse, so the longer of the two waits counts.
    return !(m_InterstitialsCooldownAfterRewardedAdTimer && m_InterstitialsCooldownAfterRewardedAdTimer->IsRunning());
}

// CanShowAds is not asked, so rewarded adverts stay available to a player who removed the others.
bool MonetizationManager::CanShowRewardedAd() const
{
    return !m_MonetizationRemoteConfigData ||
           MonetizationConfigData::Holds(m_MonetizationRemoteConfigData->m_CanShowRewardedAd);
}

bool MonetizationManager::TryGetConfigEntryForAdPlacement(const std::string& placementID,
                                                          const AdPlacementsConfigDataEntry*& entry) const
{
    // The entry belongs to the placement config and points into its list, so use it at once and do
    // not store it. It is null whenever the result is false.
    entry = m_AdPlacementsRemoteConfig ? m_AdPlacementsRemoteConfig->Find(placementID) : nullptr;
    return entry != nullptr;
}

bool MonetizationManager::IsAdPlacementUnderCooldown(const std::string& placementID)
{
    const auto data = Data();
    // Without use data no cooldown is known, so the placement counts as free.
    return data && data->IsCooldownActive(placementID);
}

bool MonetizationManager::MaxUseStreakForAdPlacementReached(const std::string& placementID)
{
    const auto data = Data();
    return data && data->IsMaxStreakPlacementUseReached(placementID);
}

bool MonetizationManager::CheckRandomShowChance(const std::string& placementID)
{
    const AdPlacementsConfigDataEntry* entry = nullptr;
    // A placement without an entry, or with a negative chance, passes without a draw.
    if (!TryGetConfigEntryForAdPlacement(placementID, entry) || entry->m_ChanceToShow < 0.0f)
        return true;
    // With a chance of 0.25 a draw of 0.2 passes and 0.3 fails. Each call draws anew, so two calls
    // for the same placement can differ.
    return _chanceDraw() <= entry->m_ChanceToShow;
}

bool MonetizationManager::CanShowAdPlacement(const std::string& placementID)
{
    const AdPlacementsConfigDataEntry* entry = nullptr;
    // Placements the config does not list are unrestricted.
    if (!TryGetConfigEntryForAdPlacement(placementID, entry))
        return true;
    if (!MonetizationConfigData::Holds(entry->m_UnlockCondition) ||
        !MonetizationConfigData::Holds(entry->m_ShowCondition))
        return false;
    if (IsAdPlacementUnderCooldown(placementID) || MaxUseStreakForAdPlacementReached(placementID))
        return false;
    // Drawn last, so that a random number is spent only when the conditions, the cooldown and the
    // streak already allow the advert.
    return CheckRandomShowChance(placementID);
}

bool MonetizationManager::ShowBannerIfPossible(Vesk::Adverts::BannerPosition bannerPosition)
{
    Engine::Ptr<Vesk::Adverts::IAds> ads;
    if (!AGame::TryGetService(ads) || !ads || !CanShowBanner())
        return false;
    // An empty banner placement id means that only the global banner rules apply.
    if (!m_BannerPlacementID.empty() && !CanShowAdPlacement(m_BannerPlacementID))
        return false;
    return ads->ShowBannerIfReady(bannerPosition, Vesk::Adverts::BannerSize::Normal);
}

bool MonetizationManager::ShowInterstitialIfPossible(const std::string& placementID,
                                                     std::function<void()> onInterstitialClosedOrFailed)
{
    // Cleared before any check, so a callback left from an earlier request is dropped even when
    // this one is refused.
    _onInterstitialClosedOrFailed.RemoveAllListeners();
    Engine::Ptr<Vesk::Adverts::IAds> ads;
    // The order matters: the show call has the side effect and comes last, reached only when all
    // the checks before it hold.
    if (!AGame::TryGetService(ads) || !ads || !CanShowInterstitial(false) || !CanShowAdPlacement(placementID) ||
        !ads->ShowInterstitialIfReady(placementID))
        return false;
    // Kept only for an advert that was accepted. On a false result the callback is not called, so
    // the caller must go on by itself; otherwise it runs once, on closing or on a failed display.
    if (onInterstitialClosedOrFailed)
        _onInterstitialClosedOrFailed.AddOnce(Engine::Signal<>::Callback(std::move(onInterstitialClosedOrFailed)));
    return true;
}

void MonetizationManager::RecordAdPlacementUse(const std::string& placementID)
{
    const AdPlacementsConfigDataEntry* entry = nullptr;
    const auto data = Data();
    // Needs both the use data and an entry. The show methods here do not call this, so the caller
    // records the use after showing.
    if (!data || !TryGetConfigEntryForAdPlacement(placementID, entry))
        return;
    // Hands over the current games count as the start of the match cooldown: at 10 games with 3
    // matches, AdPlacementsUseData ends it at run 13.
    data->IncrementPlacementUse(placementID, entry->m_MaxUseStreak, entry->m_UsageCooldownInSeconds, GamesPlayed(),
                                entry->m_UsageCooldownInMatches);
}

void MonetizationManager::RecordCurrentSessionStart()
{
    _epochSessionStart = AdPlacementsUseData::LocalEpochSecondsNow();
}

void MonetizationManager::RecordCurrentMatchStartEpoch()
{
    _epochCurrentMatchStart = AdPlacementsUseData::LocalEpochSecondsNow();
}

int64_t MonetizationManager::GetSecondsFromSessionStart() const
{
    // A start below 1 means none was recorded; without this test the result would be the whole
    // time since 1970.
    return _epochSessionStart < 1 ? 0 : AdPlacementsUseData::LocalEpochSecondsNow() - _epochSessionStart;
}

int64_t MonetizationManager::GetSecondsFromStartOfCurrentMatch() const
{
    return _epochCurrentMatchStart < 1 ? 0 : AdPlacementsUseData::LocalEpochSecondsNow() - _epochCurrentMatchStart;
}

void MonetizationManager::StartTimer(const TimerPtr& timer, double seconds)
{
    // A timer that is not alive is skipped silently, so its cooldown does not begin.
    if (Engine::IsAlive(timer))
        timer->StartTimer(seconds);
}

void MonetizationManager::ForceStartInterestCooldown(float cooldownTime)
{
    StartTimer(m_InterstitialsCooldownTimer, cooldownTime);
}

void MonetizationManager::StartInterstitialCooldown(float cooldownTime)
{
    StartTimer(m_InterstitialsCooldownTimer, cooldownTime);
}

void MonetizationManager::StartInterstitialCooldown()
{
    // Without a config there is no length to use, and CanShowInterstitial does not look at the
    // timers in that case either.
    if (m_MonetizationRemoteConfigData)
        StartInterstitialCooldown(m_MonetizationRemoteConfigData->m_CooldownBetweenInterstitials);
}

void MonetizationManager::CancelInterestCooldown()
{
    if (Engine::IsAlive(m_InterstitialsCooldownTimer))
        m_InterstitialsCooldownTimer->ExpireTimer(true, false);
}

void MonetizationManager::CancelRemoveAdsPopupCooldown()
{
    if (Engine::IsAlive(m_RemoveAdsPopupCooldownTimer))
        m_RemoveAdsPopupCooldownTimer->ExpireTimer(true, false);
}

int32_t MonetizationManager::SkipItFreePackageAtGames() const
{
    // The fallback repeats the default in MonetizationConfigData; change both together.
    return m_MonetizationRemoteConfigData ? m_MonetizationRemoteConfigData->m_SkipItFreePackageAfterGames : 6;
}

void MonetizationManager::UpdateBannerVisibility()
{
    // Runs when the games count changes and when adverts are removed, so a condition that changes
    // in between takes effect at the next of these.
    if (CanShowBanner() && (m_BannerPlacementID.empty() || CanShowAdPlacement(m_BannerPlacementID)))
    {
        ShowBannerIfPossible(Vesk::Adverts::BannerPosition::Bottom);
        return;
    }
    // Looked up again because CanShowBanner can refuse while no service is registered.
    Engine::Ptr<Vesk::Adverts::IAds> ads;
    if (AGame::TryGetService(ads) && ads)
        ads->HideBanner(Vesk::Adverts::BannerPosition::All);
}

void MonetizationManager::Start()
{
    // Tells OnDestroy that there are subscriptions to undo.
    _started = true;
    RecordCurrentSessionStart();
    // The advert service may register after this start: its signals are subscribed whenever it comes.
    AGame::OnServiceWeak<Vesk::Adverts::IAds>(AGame::ServiceCallback<Vesk::Adverts::IAds>::BindWeak(
        SharedAs<MonetizationManager>(), &MonetizationManager::OnAdsRegistered));
    // Bound to the raw `this`, as is the event handler below, so OnDestroy must remove both before
    // the object goes.
    if (m_GamesPlayedVariable)
        m_GamesPlayedVariable->AddOnChangedEvent(
            Vesk::DataStructures::Variables::IVariable<int32_t>::OnChangedTypedHandler::Bind(
                this, &MonetizationManager::OnGamesPlayedChanged));
    if (const auto& aggregator = AGame::GlobalEventAggregator())
        aggregator->Register<AdsRemovedEvent>(
            Vesk::Core::Events::EventHandler<AdsRemovedEvent>::Bind(this, &MonetizationManager::OnAdsRemoved),
            Vesk::Core::Events::HandlerPriority::Normal, false);
}

void MonetizationManager::OnDestroy()
{
    AService<MonetizationManager>::OnDestroy();
    // An object destroyed before its start has subscribed to nothing.
    if (!_started)
        return;
    // Cancelled ahead of the listener removal, so no advert service can be handed in afterwards.
    // The handlers from here on are bound afresh with the same object and method as when they were
    // added; a handler changed there must be changed here too.
    AGame::CancelOnServiceWeak<Vesk::Adverts::IAds>(
        AGame::ServiceCallback<Vesk::Adverts::IAds>::Bind(this, &MonetizationManager::OnAdsRegistered));
    if (m_GamesPlayedVariable)
        m_GamesPlayedVariable->RemoveOnChangedEvent(
            Vesk::DataStructures::Variables::IVariable<int32_t>::OnChangedTypedHandler::Bind(
                this, &MonetizationManager::OnGamesPlayedChanged));
    if (const auto& aggregator = AGame::GlobalEventAggregator())
        aggregator->Unregister<AdsRemovedEvent>(
            Vesk::Core::Events::EventHandler<AdsRemovedEvent>::Bind(this, &MonetizationManager::OnAdsRemoved));
    // Null when no advert service ever arrived, and then there are no signals to leave.
    if (_ads)
    {
        _ads->OnInterstitialVisibleChangeSignal().RemoveListener(
            Engine::Signal<bool>::Callback::Bind(this, &MonetizationManager::OnInterstitialVisibleChange));
        _ads->OnInterstitialFailedToDisplaySignal().RemoveListener(
            Engine::Signal<Vesk::Adverts::AdInfoPtr>::Callback::Bind(
                this, &MonetizationManager::OnInterstitialFailedToDisplay));
        _ads->OnRewardedVideoCompletedSignal().RemoveListener(
            Engine::Signal<std::string>::Callback::Bind(this, &MonetizationManager::OnRewardedVideoCompleted));
        _ads.reset();
    }
}

void MonetizationManager::OnAdsRegistered(Engine::Ptr<Vesk::Adverts::IAds> ads)
{
    // The first service is kept and later ones are ignored, so each signal is subscribed once and
    // OnDestroy has a single service to leave.
    if (!ads || _ads)
        return;
    _ads = std::move(ads);
    _ads->OnInterstitialVisibleChangeSignal().AddListener(
        Engine::Signal<bool>::Callback::Bind(this, &MonetizationManager::OnInterstitialVisibleChange));
    _ads->OnInterstitialFailedToDisplaySignal().AddListener(Engine::Signal<Vesk::Adverts::AdInfoPtr>::Callback::Bind(
        this, &MonetizationManager::OnInterstitialFailedToDisplay));
    _ads->OnRewardedVideoCompletedSignal().AddListener(
        Engine::Signal<std::string>::Callback::Bind(this, &MonetizationManager::OnRewardedVideoCompleted));
}

void MonetizationManager::OnInterstitialVisibleChange(bool visible)
{
    // The cooldown starts when the advert opens, so the time it stays open counts towards it.
    // Closing starts nothing and only releases the waiting callback.
    if (visible)
        StartInterstitialCooldown();
    else
        _onInterstitialClosedOrFailed.Dispatch();
}

void MonetizationManager::OnInterstitialFailedToDisplay(Vesk::Adverts::AdInfoPtr info)
{
    static_cast<void>(info);
    // Ends the wait of the caller just as closing does, but starts no cooldown.
    _onInterstitialClosedOrFailed.Dispatch();
}

void MonetizationManager::OnRewardedVideoCompleted(std::string locationId)
{
    static_cast<void>(locationId);
    // A running cooldown is not extended: with 60 seconds set, a second video after 40 leaves the
    // remaining 20 as they are.
    if (!m_MonetizationRemoteConfigData || !Engine::IsAlive(m_InterstitialsCooldownAfterRewardedAdTimer) ||
        m_InterstitialsCooldownAfterRewardedAdTimer->IsRunning())
        return;
    m_InterstitialsCooldownAfterRewardedAdTimer->StartTimer(
        m_MonetizationRemoteConfigData->m_InterstitialsCooldownAfterRewardedAd);
}

void MonetizationManager::OnGamesPlayedChanged(Vesk::DataStructures::Variables::IVariable<int32_t>& variable)
{
    static_cast<void>(variable);
    // Banner conditions may depend on the games played, so they are evaluated again here.
    UpdateBannerVisibility();
}

void MonetizationManager::OnAdsRemoved(AdsRemovedEvent& event)
{
    static_cast<void>(event);
    // With AdsManager as the service the removal is already stored, so CanShowBanner refuses and
    // the banner is hidden.
    UpdateBannerVisibility();
}

void MonetizationManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Each of these may be missing. Without the placement config all placements pass, and without
    // the data no use is remembered, so streaks and placement cooldowns do not apply.
    context.ReadReference(fields, "_MonetizationRemoteConfigData", m_MonetizationRemoteConfigData);
    context.ReadReference(fields, "_GamesPlayedVariable", m_GamesPlayedVariable);
    context.Read(fields, "_BannerPlacementID", m_BannerPlacementID);
    context.ReadReference(fields, "_AdPlacementsRemoteConfig", m_AdPlacementsRemoteConfig);
    context.ReadReference(fields, "_Data", m_Data);
}

} // namespace Cogfront::Entities::Monetization
