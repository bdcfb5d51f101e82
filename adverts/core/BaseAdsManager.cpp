/*
 * Wraps the live operations of a concrete manager in the no-adverts rule, the advert context and
 * sound muting. A query or show passes the rule first and then reaches its IsLive or ShowLive
 * counterpart. In the other direction, LinkAdvertSignals turns the signals of a source's parts
 * into calls of the On... reports, and the visibility reports overridden here queue a sound change
 * before handing over to AAdsManager. A source must have run Awake before it is linked, because
 * its parts are null until then.
 */
#include "adverts/core/BaseAdsManager.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Adverts
{

// The purchase is tested first, so once adverts are removed the live query isn't made at all.
bool BaseAdsManager::IsInterstitialReady() { return !HasRemoveAds() && IsLiveInterstitialReady(); }

bool BaseAdsManager::IsAppOpenReady() { return !HasRemoveAds() && IsLiveAppOpenReady(); }

bool BaseAdsManager::IsBannerReady(BannerPosition position, BannerSize size)
{
    return !HasRemoveAds() && IsLiveBannerReady(position, size);
}

bool BaseAdsManager::IsRewardedVideoReady()
{
    // Removing adverts isn't enough to block a rewarded video: with HasRemoveAds true and the kind
    // not turned off, !(true && false) is true and the source decides. Turning the kind off
    // matters only while adverts are removed. The rewarded interstitial and the offer wall follow
    // the same rule.
    return !(HasRemoveAds() && IsRewardedVideoTurnedOff()) && IsLiveRewardedVideoReady();
}

bool BaseAdsManager::IsRewardedInterstitialReady()
{
    return !(HasRemoveAds() && IsRewardedInterstitialTurnedOff()) && IsLiveRewardedInterstitialReady();
}

bool BaseAdsManager::IsOfferWallReady()
{
    return !(HasRemoveAds() && IsOfferWallTurnedOff()) && IsLiveOfferWallReady();
}

template <class Show> bool BaseAdsManager::ShowInContext(AdsContext context, Show show)
{
    // Set ahead of the show, so whatever the source runs or reports during the call already finds
    // the right kind. After a successful show it is still set when this function returns.
    SetAdsContext(context);
    bool shown = false;
    try
    {
        shown = show();
    }
    catch (...)
    {
        // A show that throws must not leave its kind behind as if it were open; the caller still
        // gets the exception.
        SetAdsContext(AdsContext::None);
        throw;
    }
    if (!shown)
        SetAdsContext(AdsContext::None);
    return shown;
}

bool BaseAdsManager::ShowInterstitialIfReady(const std::string& placementID)
{
    // Returning before ShowInContext leaves the current context untouched, whereas a refusal
    // inside it resets the context to None.
    if (HasRemoveAds())
        return false;
    return ShowInContext(AdsContext::Interstitial, [&] { return ShowLiveInterstitialIfReady(placementID); });
}

bool BaseAdsManager::ShowRewardedVideoIfReady(const std::string& placementID)
{
    // The same condition as in IsRewardedVideoReady. Change the two together, or a video announced
    // as ready could be refused here.
    if (HasRemoveAds() && IsRewardedVideoTurnedOff())
        return false;
    return ShowInContext(AdsContext::RewardedVideo, [&] { return ShowLiveRewardedVideoIfReady(placementID); });
}

bool BaseAdsManager::ShowRewardedInterstitialIfReady(const std::string& placementID)
{
    if (HasRemoveAds() && IsRewardedInterstitialTurnedOff())
        return false;
    return ShowInContext(AdsContext::RewardedInterstitial,
                         [&] { return ShowLiveRewardedInterstitialIfReady(placementID); });
}

bool BaseAdsManager::ShowOfferWallIfReady(const std::string& placementID)
{
    if (HasRemoveAds() && IsOfferWallTurnedOff())
        return false;
    return ShowInContext(AdsContext::OfferWall, [&] { return ShowLiveOfferWallIfReady(placementID); });
}

bool BaseAdsManager::ShowAppOpenIfReady(const std::string& placementID)
{
    // AdsContext has no value for app-open adverts, so this show bypasses ShowInContext and leaves
    // the context alone.
    return !HasRemoveAds() && ShowLiveAppOpenIfReady(placementID);
}

bool BaseAdsManager::ShowBannerIfReady(BannerPosition position, BannerSize size)
{
    return !HasRemoveAds() && ShowLiveBannerIfReady(position, size);
}

void BaseAdsManager::QueueSoundHook(bool mute, bool visible)
{
    // The switch is read at each report, for opening and for closing alike. It has to keep its
    // value while an advert is open, or the closing report would queue no unmute.
    if (!mute)
        return;
    // `visible` is captured by value because the work may run after this call has returned. The
    // cast holds as long as the object handed in is this manager or another BaseAdsManager.
    OnMainThread([visible](AAdsManager& self) {
        auto& manager = static_cast<BaseAdsManager&>(self);
        if (visible)
            manager.MuteSoundsAndMusic();
        else
            manager.UnmuteSoundsAndMusic();
    });
}

void BaseAdsManager::OnRewardedVideoVisibleChange(const std::string& uniqueVideoID, bool visible)
{
    // Queued before the base class gets the report, so the sound change stands ahead of what the
    // base queues for the main thread. The four overrides below keep the same order.
    QueueSoundHook(m_MuteOnRewardedVideo, visible);
    AAdsManager::OnRewardedVideoVisibleChange(uniqueVideoID, visible);
}

void BaseAdsManager::OnRewardedInterstitialVisibleChange(const std::string& uniqueInterstitialID, bool visible)
{
    QueueSoundHook(m_MuteOnRewardedInterstitial, visible);
    AAdsManager::OnRewardedInterstitialVisibleChange(uniqueInterstitialID, visible);
}

void BaseAdsManager::OnInterstitialVisibleChange(bool visible)
{
    QueueSoundHook(m_MuteOnInterstitial, visible);
    AAdsManager::OnInterstitialVisibleChange(visible);
}

void BaseAdsManager::OnOfferWallVisibleChange(bool visible)
{
    QueueSoundHook(m_MuteOnOfferWall, visible);
    AAdsManager::OnOfferWallVisibleChange(visible);
}

void BaseAdsManager::OnAppOpenVisibleChange(bool visible)
{
    QueueSoundHook(m_MuteOnAppOpen, visible);
    AAdsManager::OnAppOpenVisibleChange(visible);
}

void BaseAdsManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_MuteOnRewardedVideo", m_MuteOnRewardedVideo);
    context.Read(fields, "_MuteOnRewardedInterstitial", m_MuteOnRewardedInterstitial);
    context.Read(fields, "_MuteOnAppOpen", m_MuteOnAppOpen);
    context.Read(fields, "_MuteOnInterstitial", m_MuteOnInterstitial);
    context.Read(fields, "_MuteOnOfferWall", m_MuteOnOfferWall);
}

Engine::Task<> BaseAdsManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    // Nothing is loaded at this level and no progress is reported; a manager that has sources to
    // start overrides this.
    static_cast<void>(progress);
    return Engine::Tasks::CompletedTask();
}

void BaseAdsManager::LinkAdvertSignals(const Engine::Ptr<AAdverts>& source)
{
    // Only parts enabled at this moment are linked, so one enabled later stays unheard. Earlier
    // links aren't tracked either: a second call for the same source adds a second set of
    // listeners.
    if (!Engine::IsAlive(source))
        return;
    // The listeners hold the service weakly: a source may outlive it.
    std::weak_ptr<BaseAdsManager> weak = SharedAs<BaseAdsManager>();
    // Turns a report that takes the manager first into a listener with the signal's own arguments.
    // The generic argument list lets one helper serve signals with none, one or two, from
    // OnPopupClosedSignal to the rewarded visibility signal.
    const auto on = [weak](auto report) {
        return [weak, report](auto... args) {
            // The lock keeps the manager alive until the report returns; once the manager is gone,
            // the listener does nothing.
            if (auto self = weak.lock())
                report(*self, args...);
        };
    };
    if (auto part = source->AppOpen())
    {
        part->OnLoadedChangeSignal().AddListener(on([](BaseAdsManager& s, bool v) { s.OnAppOpenLoaded(v); }));
        // The visibility report is virtual, so the call lands in the override above and passes
        // through the sound hook.
        part->OnVisibleChangeSignal().AddListener(on([](BaseAdsManager& s, bool v) { s.OnAppOpenVisibleChange(v); }));
        part->OnFailedToDisplaySignal().AddListener(
            on([](BaseAdsManager& s, AdInfoPtr i) { s.OnAppOpenFailedToDisplay(i); }));
    }
    if (auto part = source->Interstitial())
    {
        part->OnLoadedChangeSignal().AddListener(on([](BaseAdsManager& s, bool v) { s.OnInterstitialLoaded(v); }));
        part->OnVisibleChangeSignal().AddListener(
            on([](BaseAdsManager& s, bool v) { s.OnInterstitialVisibleChange(v); }));
        part->OnFailedToDisplaySignal().AddListener(
            on([](BaseAdsManager& s, AdInfoPtr i) { s.OnInterstitialFailedToDisplay(i); }));
    }
    if (auto part = source->RewardedInterstitial())
    {
        part->OnWatchCompletedSignal().AddListener(
            on([](BaseAdsManager& s, std::string id) { s.OnRewardedInterstitialCompleted(id); }));
        part->OnLoadedChangeSignal().AddListener(
            on([](BaseAdsManager& s, bool v) { s.OnRewardedInterstitialAvailabilityChange(v); }));
        // Identifier first, then the flag: the parameters must follow the order in which the
        // signal declares them.
        part->OnVisibleChangeSignal().AddListener(
            on([](BaseAdsManager& s, std::string id, bool v) { s.OnRewardedInterstitialVisibleChange(id, v); }));
        part->OnFailedToDisplaySignal().AddListener(
            on([](BaseAdsManager& s, std::string id, AdInfoPtr i) { s.OnRewardedInterstitialFailedToDisplay(id, i); }));
    }
    if (auto part = source->RewardedVideo())
    {
        part->OnWatchCompletedSignal().AddListener(
            on([](BaseAdsManager& s, std::string id) { s.OnRewardedVideoCompleted(id); }));
        part->OnLoadedChangeSignal().AddListener(
            on([](BaseAdsManager& s, bool v) { s.OnRewardedVideoAvailabilityChange(v); }));
        part->OnVisibleChangeSignal().AddListener(
            on([](BaseAdsManager& s, std::string id, bool v) { s.OnRewardedVideoVisibleChange(id, v); }));
        part->OnFailedToDisplaySignal().AddListener(
            on([](BaseAdsManager& s, std::string id, AdInfoPtr i) { s.OnRewardedVideoFailedToDisplay(id, i); }));
    }
    if (auto part = source->OfferWall())
    {
        part->OnLoadedChangeSignal().AddListener(on([](BaseAdsManager& s, bool v) { s.OnOfferWallLoadedChange(v); }));
        part->OnVisibleChangeSignal().AddListener(on([](BaseAdsManager& s, bool v) { s.OnOfferWallVisibleChange(v); }));
        part->OnOfferWallCurrencyChangeSignal().AddListener(on(
            [](BaseAdsManager& s, CurrencyUpdates u, std::string wallet) { s.OnOfferWallCurrencyChange(u, wallet); }));
    }
    // A banner contributes only its set-to-visible state, and no sound hook is attached to it.
    if (auto part = source->Banner())
        part->OnSetToVisibleChangeSignal().AddListener(
            on([](BaseAdsManager& s, bool v) { s.OnBannerSetToVisibleChange(v); }));
    if (auto part = source->Popup())
    {
        part->OnPopupLoadedChangeSignal().AddListener(on([](BaseAdsManager& s, bool v) { s.OnPopupLoaded(v); }));
        part->OnPopupClosedSignal().AddListener(on([](BaseAdsManager& s) { s.OnPopupClosed(); }));
    }
}

void BaseAdsManager::NotifyListenerOnAdvertType(const Engine::Ptr<AAdverts>& source, AdType adType,
                                                const std::string& placementID)
{
    // Tested before the kind, so without a living source even an invalid `adType` returns quietly.
    if (!Engine::IsAlive(source))
        return;
    Engine::Ptr<IOnAdShownListener> listener;
    switch (adType)
    {
    case AdType::Interstitial:
        // The accessor gives null for a missing or disabled part, and the cast gives null for a
        // part that doesn't implement the listener. Both cases end as a null `listener`, which the
        // check after the switch skips.
        listener = std::dynamic_pointer_cast<IOnAdShownListener>(source->Interstitial());
        break;
    case AdType::RewardedVideo:
        listener = std::dynamic_pointer_cast<IOnAdShownListener>(source->RewardedVideo());
        break;
    case AdType::RewardedInterstitial:
        listener = std::dynamic_pointer_cast<IOnAdShownListener>(source->RewardedInterstitial());
        break;
    case AdType::Popup:
        listener = std::dynamic_pointer_cast<IOnAdShownListener>(source->Popup());
        break;
    case AdType::OfferWall:
        listener = std::dynamic_pointer_cast<IOnAdShownListener>(source->OfferWall());
        break;
    case AdType::AppOpen:
        listener = std::dynamic_pointer_cast<IOnAdShownListener>(source->AppOpen());
        break;
    // Banners have no AdType, so only a number cast from outside the enum gets here.
    default:
        throw Engine::ArgumentOutOfRangeException("The value is out of the range of valid values.", "adType");
    }
    if (listener)
        listener->OnAdShown(placementID);
}

} // namespace Vesk::Adverts
