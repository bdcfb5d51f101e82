/*
 * Declares the common base of the advert managers and the lazily made signals it publishes.
 * Listeners obtain a signal through a getter, which creates it; network code calls the On...
 * reports, which reach that signal through OnMainThread, or directly for banners. OnMainThread
 * holds the manager weakly, so a report that arrives late for a dead service is dropped. Data of
 * three reports waits in locked queues between the two threads, while the signals themselves have
 * no lock.
 */
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "adverts/core/IAds.h"
#include "core/globalmanager/AGame.h"
#include "core/loader/ALoadableServiceManager.h"

namespace Vesk::Adverts
{

/// A signal made on its first read; a dispatch before then reaches nobody.
template <class... Args> class LazyAdsSignal
{
public:
    // The reference is valid until Drop. Nothing here locks `_signal`, so creating, dispatching
    // and dropping must not overlap on different threads.
    Engine::Signal<Args...>& Get()
    {
        if (!_signal)
            _signal = std::make_unique<Engine::Signal<Args...>>();
        return *_signal;
    }
    // Without a signal the values are discarded, not kept for a listener that comes later.
    void Dispatch(Args... args)
    {
        if (_signal)
            _signal->Dispatch(args...);
    }
    // Listeners are detached before the signal is destroyed. A second Drop does nothing, and a
    // later Get makes a new signal without the old listeners.
    void Drop()
    {
        if (_signal)
            _signal->RemoveAllListeners();
        _signal.reset();
    }

private:
    // Null until the first Get and again after Drop; that is how Dispatch knows nobody can be
    // listening.
    std::unique_ptr<Engine::Signal<Args...>> _signal;
};

/// Base of the advert managers: owns the signals, carries network reports to the main thread and writes the
/// advert context and identity into crash reports.
class AAdsManager : public Vesk::Loader::ALoadableServiceManager<IAds>, public IAds
{
public:
    // The defaults of a manager that overrides nothing: mock adverts follow the developer check
    // and no advert type is switched off.
    bool ShowMockAds() override { return IsDeveloper(); }
    bool IsRewardedVideoTurnedOff() override { return false; }
    bool IsOfferWallTurnedOff() override { return false; }
    virtual bool IsRewardedInterstitialTurnedOff() { return false; }

    // Calling a getter is what brings its signal to life, so a listener must fetch it before the
    // dispatch it wants to hear; even a call that adds no listener creates the signal.
    Engine::Signal<AdsContext>& AdsContextChangedSignal() { return _adsContextChanged.Get(); }
    Engine::Signal<bool>& OnBannerVisibilityChangeSignal() { return _bannerVisibilityChange.Get(); }
    Engine::Signal<bool>& OnRewardedVideoAvailabilityChangeSignal() override { return _rvAvailability.Get(); }
    Engine::Signal<std::string>& OnRewardedVideoCompletedSignal() override { return _rvCompleted.Get(); }
    Engine::Signal<std::string, bool>& OnRewardedVideoVisibleChangeSignal() override { return _rvVisible.Get(); }
    Engine::Signal<std::string, AdInfoPtr>& OnRewardedVideoFailedToDisplaySignal() override { return _rvFailed.Get(); }
    Engine::Signal<bool>& OnRewardedInterstitialAvailabilityChangeSignal() override { return _riAvailability.Get(); }
    Engine::Signal<std::string>& OnRewardedInterstitialCompletedSignal() override { return _riCompleted.Get(); }
    Engine::Signal<std::string, bool>& OnRewardedInterstitialVisibleChangeSignal() override { return _riVisible.Get(); }
    Engine::Signal<std::string, AdInfoPtr>& OnRewardedInterstitialFailedToDisplaySignal() override
    {
        return _riFailed.Get();
    }
    Engine::Signal<bool>& OnInterstitialLoadedSignal() override { return _interstitialLoaded.Get(); }
    Engine::Signal<bool>& OnInterstitialVisibleChangeSignal() override { return _interstitialVisible.Get(); }
    Engine::Signal<AdInfoPtr>& OnInterstitialFailedToDisplaySignal() override { return _interstitialFailed.Get(); }
    Engine::Signal<bool>& OnPopupLoadedSignal() override { return _popupLoaded.Get(); }
    Engine::Signal<>& OnPopupClosedSignal() override { return _popupClosed.Get(); }
    Engine::Signal<bool>& OnBannerBeforeVisibilityChangedSignal() override { return _bannerBefore.Get(); }
    Engine::Signal<bool>& OnBannerSetToVisibleChangeSignal() override { return _bannerSetToVisible.Get(); }
    Engine::Signal<bool>& OnOfferWallLoadedChangeSignal() override { return _offerWallLoaded.Get(); }
    Engine::Signal<bool>& OnOfferWallVisibleChangeSignal() override { return _offerWallVisible.Get(); }
    Engine::Signal<CurrencyUpdates, std::string>& OnOfferWallCurrencyChangeSignal() override
    {
        return _offerWallCurrency.Get();
    }
    Engine::Signal<bool>& OnAppOpenLoadedSignal() override { return _appOpenLoaded.Get(); }
    Engine::Signal<bool>& OnAppOpenVisibleChangeSignal() override { return _appOpenVisible.Get(); }
    Engine::Signal<AdInfoPtr>& OnAppOpenFailedToDisplaySignal() override { return _appOpenFailed.Get(); }

    /// Dispatches the current rewarded-video readiness at once.
    void UpdateRewardedVideoAvailability() override;
    /// Dispatches the current rewarded-interstitial readiness at once.
    void UpdateRewardedInterstitialAvailability();

    // These two have no default, so a concrete manager must supply them.
    virtual bool PreloadBanner(BannerPosition position, BannerSize size) = 0;
    virtual void DestroyBanner() = 0;

    // The reports of the network parts, from any thread.
    virtual void OnRewardedVideoCompleted(const std::string& uniqueVideoID);
    // An override that does not call this version loses both the dispatch and, for a closing
    // advert, the reset of context and crash keys.
    virtual void OnRewardedVideoVisibleChange(const std::string& uniqueVideoID, bool visible);
    virtual void OnRewardedInterstitialCompleted(const std::string& uniqueInterstitialID);
    virtual void OnRewardedInterstitialVisibleChange(const std::string& uniqueInterstitialID, bool visible);
    virtual void OnInterstitialVisibleChange(bool visible);
    virtual void OnOfferWallVisibleChange(bool visible);
    virtual void OnAppOpenVisibleChange(bool visible);
    // From here on the reports are not virtual: derived managers call them but cannot change how
    // they reach the signals by overriding.
    void OnRewardedVideoAvailabilityChange(bool loaded);
    void OnRewardedVideoFailedToDisplay(const std::string& uniqueVideoID, const AdInfoPtr& adInfo);
    void OnRewardedInterstitialAvailabilityChange(bool loaded);
    void OnRewardedInterstitialFailedToDisplay(const std::string& uniqueInterstitialID, const AdInfoPtr& adInfo);
    void OnPopupLoaded(bool loaded);
    void OnPopupClosed();
    void OnInterstitialLoaded(bool loaded);
    void OnInterstitialFailedToDisplay(const AdInfoPtr& adInfo);
    void OnOfferWallLoadedChange(bool loaded);
    void OnOfferWallCurrencyChange(const CurrencyUpdates& currencyUpdate, const std::string& customWalletID);
    void OnAppOpenLoaded(bool loaded);
    void OnAppOpenFailedToDisplay(const AdInfoPtr& adInfo);
    // The banner reports dispatch on the reporting thread.
    void OnBannerSetToVisibleChange(bool visible);
    void OnBannerVisibilityChange(bool visible);
    void OnBannerBeforeVisibilityChanged(bool visible);

protected:
    /// Dispatches the context (when the signal exists) and writes "AdContext".
    void SetAdsContext(AdsContext context);
    /// Writes "AdInfo": unit identifier and network name, or "None".
    static void SetCurrentAdInfo(const AdInfoPtr& adInfo);
    /// Runs `action` on the main thread while the service lives.
    template <class F> void OnMainThread(F action)
    {
        // A weak reference, so an action still waiting for the main thread does not keep the
        // manager alive.
        std::weak_ptr<AAdsManager> self = SharedAs<AAdsManager>();
        // The wrapping lambda is not mutable, so `action` is const when called: a mutable lambda
        // passed in would not compile.
        Vesk::Core::GlobalManager::AGame::CallOnMainThread([self, action = std::move(action)] {
            // Two checks are made: lock() fails when the object is gone, and IsAlive() turns away
            // one that others still hold although its service has ended. While the action runs,
            // `alive` keeps the object in place. If either check fails, the action is skipped
            // without notice.
            if (auto alive = self.lock(); alive && alive->IsAlive())
                action(*alive);
        });
    }

    // A derived class that overrides this must call it, or the signals keep their listeners.
    void OnDestroy() override;

private:
    /// A closing full-screen advert: crash keys at once, the context change on the main thread.
    void ResetContextOnClose();

    // A first-in, first-out queue between threads. After Push(A) and Push(B), three calls of Pop
    // give A, then B, then false.
    template <class T> struct PendingReports
    {
        // Guards Items and must be held for each access to it; Push and Pop take it themselves, so
        // callers do not.
        std::mutex Lock;
        std::deque<T> Items;
        // Taking the item by value puts the caller's copy before the lock, which then covers just
        // the move into the queue.
        void Push(T item)
        {
            std::lock_guard guard(Lock);
            Items.push_back(std::move(item));
        }
        // The test for emptiness and the removal share one lock, so two callers cannot take the
        // same entry. On false, `item` is left as it was.
        bool Pop(T& item)
        {
            std::lock_guard guard(Lock);
            if (Items.empty())
                return false;
            item = std::move(Items.front());
            Items.pop_front();
            return true;
        }
    };

    // All signals are private: derived managers reach them through the getters, the reports and
    // SetAdsContext. Each one also needs its line in OnDestroy.
    LazyAdsSignal<AdsContext> _adsContextChanged;
    LazyAdsSignal<bool> _bannerVisibilityChange;
    LazyAdsSignal<bool> _rvAvailability;
    LazyAdsSignal<std::string> _rvCompleted;
    LazyAdsSignal<std::string, bool> _rvVisible;
    LazyAdsSignal<std::string, AdInfoPtr> _rvFailed;
    LazyAdsSignal<bool> _riAvailability;
    LazyAdsSignal<std::string> _riCompleted;
    LazyAdsSignal<std::string, bool> _riVisible;
    LazyAdsSignal<std::string, AdInfoPtr> _riFailed;
    LazyAdsSignal<bool> _interstitialLoaded;
    LazyAdsSignal<bool> _interstitialVisible;
    LazyAdsSignal<AdInfoPtr> _interstitialFailed;
    LazyAdsSignal<bool> _popupLoaded;
    LazyAdsSignal<> _popupClosed;
    LazyAdsSignal<bool> _bannerBefore;
    LazyAdsSignal<bool> _bannerSetToVisible;
    LazyAdsSignal<bool> _offerWallLoaded;
    LazyAdsSignal<bool> _offerWallVisible;
    LazyAdsSignal<CurrencyUpdates, std::string> _offerWallCurrency;
    LazyAdsSignal<bool> _appOpenLoaded;
    LazyAdsSignal<bool> _appOpenVisible;
    LazyAdsSignal<AdInfoPtr> _appOpenFailed;

    // Written on the reporting thread, read on the main thread: one entry per report, sent in order.
    PendingReports<AdInfoPtr> _interstitialFailedToDisplayAdInfo;
    // Kept apart from the interstitial queue, because an action takes whatever is in front and
    // would otherwise dispatch the other format's failure.
    PendingReports<AdInfoPtr> _appOpenFailedToDisplayAdInfo;
    // Each entry pairs the currency updates with the wallet identifier they were reported with.
    PendingReports<std::pair<CurrencyUpdates, std::string>> _offerWallCurrencyUpdates;
};

} // namespace Vesk::Adverts
