#pragma once

// The Google Mobile Ads SDK: one advert network on its own. Each load makes an advert object that is shown once and
// then thrown away; the object reports what happens to it through six events. Told to, the SDK raises its advert
// events on the main thread; otherwise they may come on any thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{

/// The kinds of advert the SDK loads.
enum class MobileAdsKind
{
    Interstitial,
    Rewarded,
};

/// The response of the mediation adapter that filled an advert.
struct MobileAdsAdapterResponse
{
    std::string AdapterClassName;
    std::string AdSourceName;
    std::string AdSourceId;
    std::string AdSourceInstanceId;
};

/// What the SDK tells about the response that filled an advert.
struct MobileAdsResponseInfo
{
    std::string ResponseId;
    std::string MediationAdapterClassName;
    MobileAdsAdapterResponse LoadedAdapterResponse;
};

/// The worth of one paid impression, as the SDK reports it.
struct MobileAdsPaidValue
{
    double Value = 0.0;
    std::string CurrencyCode;
    /// The name of its precision type; empty for a type without a name.
    std::string PrecisionType;
};

/// An error of a load, a show or the inspector: a numeric code, a message and, for loads, the cause.
struct MobileAdsError
{
    int Code = 0;
    std::string Message;
    std::string Cause;
};

/// The reward a rewarded advert earned.
struct MobileAdsReward
{
    std::string Type;
    double Amount = 0.0;
};

/// The events of one advert object; any may be left empty.
struct MobileAdsAdvertEvents
{
    std::function<void(const MobileAdsPaidValue&)> Paid;
    std::function<void()> ImpressionRecorded;
    std::function<void()> Clicked;
    std::function<void()> FullScreenOpened;
    std::function<void()> FullScreenClosed;
    std::function<void(const MobileAdsError&)> FullScreenFailed;
};

/// A subscription to an advert object's events; 0 is none.
using MobileAdsSubscription = std::uint64_t;

/// One loaded advert.
class IMobileAdsAdvert
{
public:
    virtual ~IMobileAdsAdvert() = default;

    virtual bool CanShowAd() = 0;
    /// Shows the advert; a rewarded one calls `onReward` once its reward is earned, an interstitial ignores it.
    virtual void Show(std::function<void(const MobileAdsReward&)> onReward) = 0;
    virtual MobileAdsResponseInfo GetResponseInfo() = 0;
    virtual MobileAdsSubscription Subscribe(MobileAdsAdvertEvents events) = 0;
    /// An unknown subscription is ignored.
    virtual void Unsubscribe(MobileAdsSubscription subscription) = 0;
    /// The advert raises nothing more and cannot be shown.
    virtual void Destroy() = 0;
};

/// An advert request: the extras travel with the load.
struct MobileAdsRequest
{
    std::vector<std::pair<std::string, std::string>> Extras;

    void AddExtra(std::string key, std::string value) { Extras.emplace_back(std::move(key), std::move(value)); }
};

/// A load's answer: the advert, or none and the error.
using MobileAdsLoadCompletion =
    std::function<void(std::shared_ptr<IMobileAdsAdvert> advert, std::optional<MobileAdsError> error)>;

/// The operations of the SDK.
class IMobileAdsSdk
{
public:
    virtual ~IMobileAdsSdk() = default;

    /// Raise the advert events, load answers included, on the main thread.
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    virtual void Initialize(std::function<void()> completion) = 0;
    /// Opens the advert inspector; `closed` hears its error, or none.
    virtual void OpenAdInspector(std::function<void(std::optional<MobileAdsError>)> closed) = 0;
    virtual void Load(MobileAdsKind kind, const std::string& adUnitId, const MobileAdsRequest& request,
                      MobileAdsLoadCompletion completion) = 0;
};

/// The network's published test ad units: they always fill with test adverts.
struct MobileAdsTestUnits
{
    static constexpr const char* AndroidInterstitial = "mobile-ads-test/android/interstitial";
    static constexpr const char* IosInterstitial = "mobile-ads-test/ios/interstitial";
    static constexpr const char* AndroidRewarded = "mobile-ads-test/android/rewarded";
    static constexpr const char* IosRewarded = "mobile-ads-test/ios/rewarded";
};

/// The SDK in use: headless, one that initialises at once and never answers a load; tests put a scripted one in its
/// place.
class MobileAdsSdk
{
public:
    static IMobileAdsSdk& Current();
    /// Puts `sdk` in use; none goes back to the headless one.
    static void SetCurrent(std::shared_ptr<IMobileAdsSdk> sdk);
};

} // namespace Engine
