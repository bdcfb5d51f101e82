/*
 * Defines the contracts between the advert service and the networks behind it, one interface for
 * each kind of advert. The service asks a part to load or show, and the part answers at once with
 * a bool and later through its signals, which BaseAdsManager forwards to its own reports. The
 * full-screen kinds share IAd for their visibility, while banners and popups stand apart from it.
 * Signals are returned by reference, so a part has to own them for as long as it can be listened
 * to.
 */
#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "adverts/core/AdsTypes.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"

namespace Vesk::Adverts
{

/// Identity and revenue of one shown advert; the network adapters implement it.
class IAdInfo
{
public:
    virtual ~IAdInfo() = default;
    virtual std::string AdUnitIdentifier() const = 0;
    virtual std::string AdFormat() const = 0;
    virtual std::string NetworkName() const = 0;
    virtual double Revenue() const = 0;
    virtual std::string RevenuePrecision() const = 0;
    /// The fields joined by `divider`, appended to `builder` and returned.
    virtual std::string PrintInfo(const std::string& divider, std::string& builder) const = 0;
};

using AdInfoPtr = Engine::Ptr<IAdInfo>;
using CurrencyUpdates = std::vector<OfferWallCurrencyUpdate>;
/// An optional unit identifier or tag: none asks the part's default.
using AdTag = std::optional<std::string>;

/// Plain advert information as a network hands it over; not an IAdInfo.
struct AdInfo
{
    AdInfo() = default;
    // The raw network object comes first here but is the last field. Four strings follow one
    // another, so swapping two of them still compiles.
    AdInfo(std::any originalInfo, std::string adUnitIdentifier, std::string adFormat, std::string networkName,
           std::string creativeIdentifier, double revenue, std::string revenuePrecision)
        : AdUnitIdentifier(std::move(adUnitIdentifier)), AdFormat(std::move(adFormat)),
          NetworkName(std::move(networkName)), CreativeIdentifier(std::move(creativeIdentifier)), Revenue(revenue),
          RevenuePrecision(std::move(revenuePrecision)), OriginalInfo(std::move(originalInfo))
    {
    }

    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string CreativeIdentifier;
    double Revenue = 0.0;
    std::string RevenuePrecision;
    // Holds whatever type the network supplied; a reader must name exactly that type in
    // std::any_cast, or the cast fails.
    std::any OriginalInfo;
};

// Inherited virtually, so a class that implements several kinds holds one IAd and gives a single
// IsVisible answer for all of them.
class IAd
{
public:
    virtual ~IAd() = default;
    virtual bool IsVisible() const = 0;
};

class IAppOpenAds : public virtual IAd
{
public:
    virtual bool ShowIfReady(const AdTag& adUnitId) = 0;
    virtual void Load(const AdTag& adUnitId) = 0;
    virtual bool IsLoaded(const AdTag& adUnitId) = 0;
    virtual Engine::Signal<bool>& OnLoadedChangeSignal() = 0;
    virtual Engine::Signal<bool>& OnVisibleChangeSignal() = 0;
    virtual Engine::Signal<AdInfoPtr>& OnFailedToDisplaySignal() = 0;
};

// Addressed by position and size instead of by unit identifier. Hide needs only the position, and
// DestroyBanner takes neither.
class IBannerAds
{
public:
    virtual ~IBannerAds() = default;
    virtual bool ShowIfReady(BannerPosition position, BannerSize size) = 0;
    virtual void Hide(BannerPosition position) = 0;
    virtual bool IsLoaded(BannerPosition position, BannerSize size) = 0;
    virtual void Preload(BannerPosition position, BannerSize size) = 0;
    virtual void DestroyBanner() = 0;
    virtual bool IsSetToVisible() const = 0;
    virtual Engine::Signal<bool>& OnSetToVisibleChangeSignal() = 0;
};

class IInterstitialAds : public virtual IAd
{
public:
    virtual void Load(const AdTag& adUnitId) = 0;
    virtual bool ShowIfReady(const AdTag& adUnitId) = 0;
    virtual void LoadAndShow(const AdTag& adTag) = 0;
    virtual bool IsLoaded(const AdTag& adTag) = 0;
    // BaseAdsManager::ShowWithAdInfo asks for this before the show, without a unit identifier, and
    // ignores a true result that leaves `adInfo` null.
    virtual bool TryGetCurrentAdInfo(AdInfoPtr& adInfo, const AdTag& adUnitId) = 0;
    virtual Engine::Signal<bool>& OnLoadedChangeSignal() = 0;
    virtual Engine::Signal<bool>& OnVisibleChangeSignal() = 0;
    virtual Engine::Signal<AdInfoPtr>& OnFailedToDisplaySignal() = 0;
};

class IOfferWallAds : public virtual IAd
{
public:
    virtual std::string CurrentPlacementID() const = 0;
    virtual Engine::Signal<bool>& OnLoadedChangeSignal() = 0;
    virtual Engine::Signal<bool>& OnVisibleChangeSignal() = 0;
    // Carries the balances together with a string that BaseAdsManager passes on as the wallet.
    virtual Engine::Signal<CurrencyUpdates, std::string>& OnOfferWallCurrencyChangeSignal() = 0;
    virtual bool IsLoaded() = 0;
    // Takes a plain placement string, so unlike an AdTag it can't express "use the default" by
    // being absent.
    virtual bool ShowIfReady(const std::string& placementID) = 0;
    virtual Engine::Task<CurrencyUpdates> GetCurrencyUpdate() = 0;
};

// Has no visibility query or signal; a listener learns of the end of a popup only through
// OnPopupClosedSignal.
class IPopupAds
{
public:
    virtual ~IPopupAds() = default;
    virtual void Load(const AdTag& adTag) = 0;
    virtual bool ShowIfReady(const std::string& source, const AdTag& adTag) = 0;
    virtual void LoadAndShow(const std::string& source, const AdTag& adTag) = 0;
    virtual bool IsLoaded(const AdTag& adTag) = 0;
    virtual Engine::Signal<bool>& OnPopupLoadedChangeSignal() = 0;
    virtual Engine::Signal<>& OnPopupClosedSignal() = 0;
};

// The completion, visibility and failure signals put the location's identifier first, so a
// listener can tell which place in the game asked for the advert. OnLoadedChangeSignal carries no
// identifier, as loading isn't tied to a location.
class IRewardedAds : public virtual IAd
{
public:
    virtual void Load(const AdTag& adUnitId) = 0;
    /// Reports completion, visibility and failure with `uniqueLocationID`.
    virtual bool ShowIfReady(const std::string& uniqueLocationID, const AdTag& adUnitId) = 0;
    virtual bool IsLoaded(const AdTag& adUnitId) = 0;
    virtual bool TryGetCurrentAdInfo(AdInfoPtr& adInfo, const AdTag& adUnitId) = 0;
    virtual Engine::Signal<bool>& OnLoadedChangeSignal() = 0;
    virtual Engine::Signal<std::string>& OnWatchCompletedSignal() = 0;
    virtual Engine::Signal<std::string, bool>& OnVisibleChangeSignal() = 0;
    virtual Engine::Signal<std::string, AdInfoPtr>& OnFailedToDisplaySignal() = 0;
};

// Adds no members: the separate type is what lets a component search or a cast tell this kind from
// IRewardedInterstitialAds. A class implementing both would hold one IRewardedAds, and so one set
// of signals for the two.
class IRewardedVideoAds : public virtual IRewardedAds
{
};

class IRewardedInterstitialAds : public virtual IRewardedAds
{
};

/// A part told that an advert of its kind was shown by any source.
class IOnAdShownListener
{
public:
    virtual ~IOnAdShownListener() = default;
    // Reached by casting a part to this class, so a part opts in by inheriting it as well; parts
    // that don't are passed over silently.
    virtual void OnAdShown(const std::string& placementID) = 0;
};

} // namespace Vesk::Adverts
