/*
 * Turns the reports of the advert networks into signal dispatches and keeps two crash-report keys
 * in step with the advert on screen. Most reports copy their arguments into an action for
 * OnMainThread; three put their data in a queue first and let the action take it out, and the
 * banner reports dispatch directly on the caller's thread. When a rewarded, interstitial or
 * offer-wall advert closes, the context is reset before the visibility report is handed over.
 * OnDestroy ends it all by dropping the signals.
 */
#include "adverts/core/AAdsManager.h"

#include "core/crash/UniversalCrashAnalytics.h"

namespace Vesk::Adverts
{

namespace
{
using Vesk::Analytics::Crashes::UniversalCrashAnalytics;
// The two keys are written independently: a new context leaves the advert info as it was, and the
// other way round.
constexpr const char* kAdContextKey = "AdContext";
constexpr const char* kAdInfoKey = "AdInfo";
} // namespace

// The names are string literals, so the pointer stays valid and needs no freeing. The return after
// the switch serves a value outside the enumerators, which reads as "None".
const char* AdsContextName(AdsContext context)
{
    switch (context)
    {
    case AdsContext::None:
        return "None";
    case AdsContext::RewardedVideo:
        return "RewardedVideo";
    case AdsContext::RewardedInterstitial:
        return "RewardedInterstitial";
    case AdsContext::Interstitial:
        return "Interstitial";
    case AdsContext::OfferWall:
        return "OfferWall";
    }
    return "None";
}

void AAdsManager::UpdateRewardedVideoAvailability()
{
    // Goes through the getter and not the lazy wrapper's Dispatch, so the signal is created here
    // if nobody has read it yet. It runs on the caller's thread.
    OnRewardedVideoAvailabilityChangeSignal().Dispatch(IsRewardedVideoReady());
}

void AAdsManager::UpdateRewardedInterstitialAvailability()
{
    OnRewardedInterstitialAvailabilityChangeSignal().Dispatch(IsRewardedInterstitialReady());
}

void AAdsManager::SetAdsContext(AdsContext context)
{
    // The dispatch comes before the key is written, so a crash inside a listener is still reported
    // under the previous context.
    _adsContextChanged.Dispatch(context);
    UniversalCrashAnalytics::SetCustomKey(kAdContextKey, AdsContextName(context));
}

void AAdsManager::SetCurrentAdInfo(const AdInfoPtr& adInfo)
{
    // A unit "u1" from network "N" is written as "u1:N"; a null pointer clears the key to "None".
    UniversalCrashAnalytics::SetCustomKey(kAdInfoKey,
                                          adInfo ? adInfo->AdUnitIdentifier() + ":" + adInfo->NetworkName() : "None");
}

void AAdsManager::ResetContextOnClose()
{
    // The keys are written right on the reporting thread, so a crash before the main thread gets
    // to the action below is not blamed on the advert that has closed.
    UniversalCrashAnalytics::SetCustomKey(kAdContextKey, AdsContextName(AdsContext::None));
    SetCurrentAdInfo(nullptr);
    OnMainThread([](AAdsManager& self) { self._adsContextChanged.Dispatch(AdsContext::None); });
}

void AAdsManager::OnRewardedVideoCompleted(const std::string& uniqueVideoID)
{
    // The identifier is captured by value, because the caller's string may be gone when the action
    // runs.
    OnMainThread([uniqueVideoID](AAdsManager& self) { self._rvCompleted.Dispatch(uniqueVideoID); });
}

void AAdsManager::OnRewardedVideoVisibleChange(const std::string& uniqueVideoID, bool visible)
{
    // Only closing resets the context; opening does not set one here, that is left to
    // SetAdsContext. The reset is handed over before the visibility change.
    if (!visible)
        ResetContextOnClose();
    OnMainThread([uniqueVideoID, visible](AAdsManager& self) { self._rvVisible.Dispatch(uniqueVideoID, visible); });
}

void AAdsManager::OnRewardedInterstitialCompleted(const std::string& uniqueInterstitialID)
{
    OnMainThread([uniqueInterstitialID](AAdsManager& self) { self._riCompleted.Dispatch(uniqueInterstitialID); });
}

void AAdsManager::OnRewardedInterstitialVisibleChange(const std::string& uniqueInterstitialID, bool visible)
{
    if (!visible)
        ResetContextOnClose();
    OnMainThread([uniqueInterstitialID, visible](AAdsManager& self) {
        self._riVisible.Dispatch(uniqueInterstitialID, visible);
    });
}

void AAdsManager::OnInterstitialVisibleChange(bool visible)
{
    if (!visible)
        ResetContextOnClose();
    OnMainThread([visible](AAdsManager& self) { self._interstitialVisible.Dispatch(visible); });
}

void AAdsManager::OnOfferWallVisibleChange(bool visible)
{
    if (!visible)
        ResetContextOnClose();
    OnMainThread([visible](AAdsManager& self) { self._offerWallVisible.Dispatch(visible); });
}

void AAdsManager::OnAppOpenVisibleChange(bool visible)
{
    // Unlike the other full-screen adverts, a closing app-open advert leaves the context and both
    // crash keys alone; AdsContext has no name for it in the switch above.
    OnMainThread([visible](AAdsManager& self) { self._appOpenVisible.Dispatch(visible); });
}

void AAdsManager::OnRewardedVideoAvailabilityChange(bool loaded)
{
    // Passes on the state as it was reported, without asking again when the action runs, whereas
    // UpdateRewardedVideoAvailability asks for the current readiness.
    OnMainThread([loaded](AAdsManager& self) { self._rvAvailability.Dispatch(loaded); });
}

void AAdsManager::OnRewardedVideoFailedToDisplay(const std::string& uniqueVideoID, const AdInfoPtr& adInfo)
{
    OnMainThread([uniqueVideoID, adInfo](AAdsManager& self) { self._rvFailed.Dispatch(uniqueVideoID, adInfo); });
}

void AAdsManager::OnRewardedInterstitialAvailabilityChange(bool loaded)
{
    OnMainThread([loaded](AAdsManager& self) { self._riAvailability.Dispatch(loaded); });
}

void AAdsManager::OnRewardedInterstitialFailedToDisplay(const std::string& uniqueInterstitialID,
                                                        const AdInfoPtr& adInfo)
{
    OnMainThread(
        [uniqueInterstitialID, adInfo](AAdsManager& self) { self._riFailed.Dispatch(uniqueInterstitialID, adInfo); });
}

void AAdsManager::OnPopupLoaded(bool loaded)
{
    OnMainThread([loaded](AAdsManager& self) { self._popupLoaded.Dispatch(loaded); });
}

void AAdsManager::OnPopupClosed()
{
    OnMainThread([](AAdsManager& self) { self._popupClosed.Dispatch(); });
}

void AAdsManager::OnInterstitialLoaded(bool loaded)
{
    OnMainThread([loaded](AAdsManager& self) { self._interstitialLoaded.Dispatch(loaded); });
}

void AAdsManager::OnInterstitialFailedToDisplay(const AdInfoPtr& adInfo)
{
    // Pushed before the action is handed over; the other way round, the action could find the
    // queue empty and the report would stay behind. Each action takes the front entry: for
    // failures A then B, the first to run dispatches A and the second B.
    _interstitialFailedToDisplayAdInfo.Push(adInfo);
    OnMainThread([](AAdsManager& self) {
        AdInfoPtr info;
        // Pop's result, not the pointer, decides whether to dispatch, so a report with a null
        // advert info still reaches the listeners.
        if (self._interstitialFailedToDisplayAdInfo.Pop(info))
            self._interstitialFailed.Dispatch(info);
    });
}

void AAdsManager::OnOfferWallLoadedChange(bool loaded)
{
    OnMainThread([loaded](AAdsManager& self) { self._offerWallLoaded.Dispatch(loaded); });
}

void AAdsManager::OnOfferWallCurrencyChange(const CurrencyUpdates& currencyUpdate, const std::string& customWalletID)
{
    // The update and its wallet identifier travel as one entry, so they cannot be mixed with those
    // of another report.
    _offerWallCurrencyUpdates.Push({currencyUpdate, customWalletID});
    OnMainThread([](AAdsManager& self) {
        std::pair<CurrencyUpdates, std::string> report;
        if (self._offerWallCurrencyUpdates.Pop(report))
            self._offerWallCurrency.Dispatch(report.first, report.second);
    });
}

void AAdsManager::OnAppOpenLoaded(bool loaded)
{
    OnMainThread([loaded](AAdsManager& self) { self._appOpenLoaded.Dispatch(loaded); });
}

void AAdsManager::OnAppOpenFailedToDisplay(const AdInfoPtr& adInfo)
{
    _appOpenFailedToDisplayAdInfo.Push(adInfo);
    OnMainThread([](AAdsManager& self) {
        AdInfoPtr info;
        if (self._appOpenFailedToDisplayAdInfo.Pop(info))
            self._appOpenFailed.Dispatch(info);
    });
}

// Listeners of the three banner signals run on whichever thread reports, before this call returns,
// and without the check that the service is alive.
void AAdsManager::OnBannerSetToVisibleChange(bool visible) { _bannerSetToVisible.Dispatch(visible); }

void AAdsManager::OnBannerVisibilityChange(bool visible) { _bannerVisibilityChange.Dispatch(visible); }

void AAdsManager::OnBannerBeforeVisibilityChanged(bool visible) { _bannerBefore.Dispatch(visible); }

void AAdsManager::OnDestroy()
{
    ALoadableServiceManager<IAds>::OnDestroy();
    // Each signal has its own line here, so a new one must be added by hand. After this, reports
    // find no signal and reach nobody, and references taken earlier from the getters are no longer
    // valid.
    _adsContextChanged.Drop();
    _bannerVisibilityChange.Drop();
    _rvAvailability.Drop();
    _rvCompleted.Drop();
    _rvVisible.Drop();
    _rvFailed.Drop();
    _riAvailability.Drop();
    _riCompleted.Drop();
    _riVisible.Drop();
    _riFailed.Drop();
    _interstitialLoaded.Drop();
    _interstitialVisible.Drop();
    _interstitialFailed.Drop();
    _popupLoaded.Drop();
    _popupClosed.Drop();
    _bannerBefore.Drop();
    _bannerSetToVisible.Drop();
    _offerWallLoaded.Drop();
    _offerWallVisible.Drop();
    _offerWallCurrency.Drop();
    _appOpenLoaded.Drop();
    _appOpenVisible.Drop();
    _appOpenFailed.Drop();
}

} // namespace Vesk::Adverts
