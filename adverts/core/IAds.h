/*
 * Defines the contract between game code and whichever advert manager is registered as a service.
 * Callers check readiness or go straight to the show calls, whose bool result says whether an
 * advert was shown, and follow later changes through the signals. The typed lookups at the end are
 * built on the virtual GetAdverts(), so a manager supplies its source list once and its order
 * decides which match comes first.
 */
#pragma once

#include <string>
#include <vector>

#include "adverts/core/AAdverts.h"
#include "core/services/IService.h"

namespace Vesk::Adverts
{

using AdvertsList = std::vector<Engine::Ptr<AAdverts>>;

/// The one advert service: readiness, shows and the reports of every advert kind.
class IAds : public Vesk::Core::IService
{
public:
    virtual bool IsAppOpenReady() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual bool IsRewardedInterstitialReady() = 0;
    virtual bool IsRewardedVideoReady() = 0;
    virtual bool IsOfferWallReady() = 0;
    virtual bool IsPopupReady() = 0;
    virtual bool IsAppOpenVisible() = 0;
    virtual bool IsInterstitialVisible() = 0;
    virtual bool IsRewardedInterstitialVisible() = 0;
    virtual bool IsRewardedVideoVisible() = 0;
    virtual bool IsOfferWallVisible() = 0;
    virtual bool IsBannerSetToVisible() = 0;
    virtual bool IsRewardedVideoTurnedOff() = 0;
    virtual bool IsOfferWallTurnedOff() = 0;
    // HasRemoveAdsCondition reads this flag, and both managers test it before they ask a source
    // for a popup or a live banner.
    virtual bool HasRemoveAds() = 0;
    virtual void SetHasRemoveAds(bool value) = 0;
    // PriorityAdsManager throws from this getter and from its setter, so code that may run with
    // that manager must not call them unguarded.
    virtual bool IsDeveloper() = 0;
    virtual void SetIsDeveloper(bool value) = 0;
    virtual bool ShowMockAds() = 0;

    // The signals are handed out by reference, so listeners connect to the manager's own object
    // and not to a copy.
    virtual Engine::Signal<bool>& OnRewardedVideoAvailabilityChangeSignal() = 0;
    virtual Engine::Signal<std::string>& OnRewardedVideoCompletedSignal() = 0;
    virtual Engine::Signal<std::string, bool>& OnRewardedVideoVisibleChangeSignal() = 0;
    virtual Engine::Signal<std::string, AdInfoPtr>& OnRewardedVideoFailedToDisplaySignal() = 0;
    virtual Engine::Signal<bool>& OnRewardedInterstitialAvailabilityChangeSignal() = 0;
    virtual Engine::Signal<std::string>& OnRewardedInterstitialCompletedSignal() = 0;
    virtual Engine::Signal<std::string, bool>& OnRewardedInterstitialVisibleChangeSignal() = 0;
    virtual Engine::Signal<std::string, AdInfoPtr>& OnRewardedInterstitialFailedToDisplaySignal() = 0;
    virtual Engine::Signal<bool>& OnInterstitialLoadedSignal() = 0;
    virtual Engine::Signal<bool>& OnInterstitialVisibleChangeSignal() = 0;
    virtual Engine::Signal<AdInfoPtr>& OnInterstitialFailedToDisplaySignal() = 0;
    virtual Engine::Signal<bool>& OnPopupLoadedSignal() = 0;
    virtual Engine::Signal<>& OnPopupClosedSignal() = 0;
    virtual Engine::Signal<bool>& OnBannerBeforeVisibilityChangedSignal() = 0;
    virtual Engine::Signal<bool>& OnBannerSetToVisibleChangeSignal() = 0;
    virtual Engine::Signal<bool>& OnOfferWallLoadedChangeSignal() = 0;
    virtual Engine::Signal<bool>& OnOfferWallVisibleChangeSignal() = 0;
    virtual Engine::Signal<CurrencyUpdates, std::string>& OnOfferWallCurrencyChangeSignal() = 0;
    virtual Engine::Signal<bool>& OnAppOpenLoadedSignal() = 0;
    virtual Engine::Signal<bool>& OnAppOpenVisibleChangeSignal() = 0;
    virtual Engine::Signal<AdInfoPtr>& OnAppOpenFailedToDisplaySignal() = 0;

    virtual bool ShowInterstitialIfReady(const std::string& source) = 0;
    virtual bool ShowRewardedInterstitialIfReady(const std::string& locationID) = 0;
    virtual bool ShowPopupIfReady(const std::string& source) = 0;
    virtual bool ShowRewardedVideoIfReady(const std::string& locationID) = 0;
    virtual bool IsBannerReady(BannerPosition position, BannerSize size) = 0;
    virtual bool ShowBannerIfReady(BannerPosition position, BannerSize size) = 0;
    virtual void HideBanner(BannerPosition position) = 0;
    virtual bool ShowOfferWallIfReady(const std::string& placementID) = 0;
    virtual bool ShowAppOpenIfReady(const std::string& source) = 0;
    /// An invalid (default) task when no source has an offer wall.
    virtual Engine::Task<CurrencyUpdates> GetOfferWallCurrencyUpdate() = 0;
    virtual void UpdateRewardedVideoAvailability() = 0;
    // Returned by value, so a caller may reorder or trim the list without touching the manager's
    // own one.
    virtual AdvertsList GetAdverts() = 0;

    /// The live sources of type T, in list order.
    template <class T> std::vector<Engine::Ptr<T>> GetAdverts()
    {
        // The element type cannot be deduced from a call without arguments, so the plain
        // GetAdverts() in the loop picks the virtual overload and does not recurse.
        std::vector<Engine::Ptr<T>> found;
        for (const auto& source : GetAdverts())
            if (auto typed = std::dynamic_pointer_cast<T>(source); typed && Engine::IsAlive(source))
                found.push_back(std::move(typed));
        return found;
    }
    template <class T> Engine::Ptr<T> GetFirstAdvert()
    {
        // Builds the whole typed list to take its front, so keep the result instead of calling
        // this repeatedly.
        auto found = GetAdverts<T>();
        return found.empty() ? nullptr : found.front();
    }
    template <class T> bool TryGetAdvertImplementation(Engine::Ptr<T>& result)
    {
        // The result is overwritten even on failure, when it becomes null.
        result = GetFirstAdvert<T>();
        return result != nullptr;
    }
};

} // namespace Vesk::Adverts
