#pragma once

#include <memory>
#include <optional>
#include <string>

#include "adverts/core/AAdverts.h"
#include "data/variables/AVariable.h"
#include "platform/adnetworks/MobileAdsSdk.h"
#include "platform/object/Object.h"
#include "platform/scene/Coroutine.h"

namespace Vesk::Adverts::GoogleMobileAds
{

/// What the SDK told about one advert: its response, and for revenue reports the paid value.
class GoogleMobileAdInfo final : public IAdInfo
{
public:
    explicit GoogleMobileAdInfo(Engine::MobileAdsResponseInfo info) : OriginalInfo(std::move(info)) {}
    /// The load error is not kept.
    GoogleMobileAdInfo(Engine::MobileAdsResponseInfo info, const Engine::MobileAdsError& error);
    GoogleMobileAdInfo(Engine::MobileAdsResponseInfo info, Engine::MobileAdsPaidValue adValue)
        : OriginalInfo(std::move(info)), AdValue(std::move(adValue))
    {
    }

    std::string AdUnitIdentifier() const override { return OriginalInfo.ResponseId; }
    /// "RewardedVideo" for every kind.
    std::string AdFormat() const override { return "RewardedVideo"; }
    std::string NetworkName() const override { return OriginalInfo.MediationAdapterClassName; }
    double Revenue() const override { return AdValue ? AdValue->Value : 0.0; }
    /// "N/A" without a paid value or for a precision without a name.
    std::string RevenuePrecision() const override;
    std::string PrintInfo(const std::string& divider, std::string& builder) const override;
    std::string CreativeIdentifier() const { return OriginalInfo.LoadedAdapterResponse.AdSourceInstanceId; }

    const Engine::MobileAdsResponseInfo OriginalInfo;
    const std::optional<Engine::MobileAdsPaidValue> AdValue;
};

/// The network: starts the SDK, then its interstitial and rewarded-video kinds on the same object.
class GoogleMobileAdverts : public AAdverts
{
public:
    bool m_InitializeOnStart = false;
    Engine::Ptr<Vesk::DataStructures::Variables::AVariable<std::string>> m_CustomUserID;
    std::string m_UserIdExtraKeyName = "UserID";
    bool IsInitialized = false;
    Engine::Signal<> OnInitialized;

    /// The variable's value, or none without a variable.
    std::optional<std::string> CustomUserID() const;
    /// The key under which the user id goes into each load request.
    const std::string& UserIdExtraKeyName() const { return m_UserIdExtraKeyName; }

    /// Asks for the advert events on the main thread and starts the SDK.
    void Initialize();
    void ShowAdInspector();

    /// Reads "_InitializeOnStart", "_CustomUserID" and "_UserIdExtraKeyName".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Start() override;

private:
    void HandleInitComplete();
};

class GoogleMobileFullScreenAds;

/// What a kind delegates to: it holds one advert object of the SDK at a time and throws it away before each load,
/// retries a failed load with back-off, and turns the advert's events into the owner's signals.
class GoogleMobileAdInstance : public Engine::Object
{
public:
    bool AutoLoad = true;
    bool TryLoadOnFailedShowRequest = true;

    ~GoogleMobileAdInstance() override;

    /// Nothing while a load is outstanding or the advert is on screen or on its way there; otherwise replaces the
    /// advert with a new load.
    void Load(const std::string& adUnitId);
    bool IsLoaded() const;
    bool TryGetCurrentAdInfo(AdInfoPtr& adInfo) const;
    bool IsVisible() const { return _isVisible; }
    /// Stores the flag here and in the owner, and raises the owner's visibility signal.
    void SetIsVisible(bool visible);
    /// Lets go of the advert object: its events, then the object itself.
    void Dispose();

    bool LoadingAd() const { return _loadingAd; }
    int RetryAttempt() const { return _retryAttempt; }
    bool RetryPending() const { return _delayedAutoLoadCoroutine != nullptr; }
    /// The unit of the last load.
    const std::string& AdUnitId() const { return _adUnitId; }

protected:
    GoogleMobileAdInstance(GoogleMobileFullScreenAds& owner, Engine::MobileAdsKind kind, std::string name,
                           std::string what);

    virtual void OnClosed() = 0;
    virtual void OnFailed(const Engine::MobileAdsError& error) = 0;
    /// The advert's information as the warnings print it.
    std::string PrintedInfo() const;
    AdInfoPtr MakeInfo() const;
    void RaiseLoadedChange();
    /// Loads the last unit when `AutoLoad` is set.
    void AutoLoadAgain();

    GoogleMobileFullScreenAds& _owner;
    const std::string _name;
    std::shared_ptr<Engine::IMobileAdsAdvert> _advert;
    std::string _adUnitId;
    bool _loadingAd = false;
    /// The advert was asked to show and has neither closed nor failed yet.
    bool _showRequested = false;

private:
    void OnLoadCompleted(std::shared_ptr<Engine::IMobileAdsAdvert> advert, std::optional<Engine::MobileAdsError> error);
    void OnLoadFailed(const Engine::MobileAdsError& error);
    void StopRetry();
    static Engine::IEnumerator DelayedLoad(std::weak_ptr<GoogleMobileAdInstance> self, float seconds);

    const Engine::MobileAdsKind _kind;
    const std::string _what;
    bool _isVisible = false;
    int _retryAttempt = 0;
    Engine::Ptr<Engine::Coroutine> _delayedAutoLoadCoroutine;
    Engine::MobileAdsSubscription _subscription = 0;
};

/// What both kinds share: the unit (the test unit for developers), the delayed start, the inner object and the
/// signals of every kind.
class GoogleMobileFullScreenAds : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    std::string m_AdUnitId;
    bool m_UseTestIdsWhenIsDeveloper = true;
    std::string m_AndroidTestAdUnitId;
    std::string m_IOSTestAdUnitId;
    float m_InitDelay = 0.0f;
    bool m_AutoLoad = true;
    bool m_TryLoadOnFailedShowRequest = true;

    /// Called by the network once the SDK is initialised: after `_InitDelay` seconds of game time, or at once.
    void Initialize();
    bool Initialized() const { return _initialized; }
    /// The test unit while the advert service reports a developer and the switch allows it; otherwise the unit.
    std::string GetAdUnitId() const;
    /// The inner object; none before initialisation.
    const std::shared_ptr<GoogleMobileAdInstance>& Instance() const { return _instance; }
    Engine::Signal<AdInfoPtr>& OnRevenuePayedSignal();
    /// Stores the flag and raises the kind's visibility signal.
    virtual void SetIsVisible(bool visible) = 0;

    /// Reads "_AdUnitId", "_UseTestIdsWhenIsDeveloper", "_AndroidTestAdUnitId", "_IOSTestAdUnitId", "_InitDelay",
    /// "_AutoLoad" and "_TryLoadOnFailedShowRequest".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    GoogleMobileFullScreenAds(std::string androidTestUnit, std::string iosTestUnit);

    virtual std::shared_ptr<GoogleMobileAdInstance> MakeInstance() = 0;
    virtual void DropKindSignals() = 0;
    void LoadKind();
    Engine::Signal<bool>& LoadedChangeSignal();
    void OnDestroy() override;

    bool _isVisible = false;

private:
    friend class GoogleMobileAdInstance;

    void Initialize_Internal();
    static Engine::IEnumerator DelayedInitialize(std::weak_ptr<GoogleMobileFullScreenAds> self, float seconds);

    std::shared_ptr<GoogleMobileAdInstance> _instance;
    bool _initialized = false;
    std::unique_ptr<Engine::Signal<bool>> _onLoadedChange;
    std::unique_ptr<Engine::Signal<AdInfoPtr>> _onRevenuePayed;
};

class GoogleMobileInterstitialAds final : public GoogleMobileFullScreenAds, public virtual IInterstitialAds
{
public:
    class InterstitialAdInstance;

    GoogleMobileInterstitialAds();

    void Load(const AdTag&) override { LoadKind(); }
    bool ShowIfReady(const AdTag& adUnitId) override;
    /// Not implemented: throws.
    void LoadAndShow(const AdTag& adTag) override;
    bool IsLoaded(const AdTag& adTag) override;
    bool TryGetCurrentAdInfo(AdInfoPtr& adInfo, const AdTag& adUnitId) override;
    Engine::Signal<bool>& OnLoadedChangeSignal() override { return LoadedChangeSignal(); }
    Engine::Signal<bool>& OnVisibleChangeSignal() override;
    Engine::Signal<AdInfoPtr>& OnFailedToDisplaySignal() override;
    bool IsVisible() const override { return _isVisible; }
    void SetIsVisible(bool visible) override;

private:
    std::shared_ptr<GoogleMobileAdInstance> MakeInstance() override;
    void DropKindSignals() override;

    std::unique_ptr<Engine::Signal<bool>> _onVisibleChange;
    std::unique_ptr<Engine::Signal<AdInfoPtr>> _onFailedToDisplay;
};

class GoogleMobileRewardedVideoAds final : public GoogleMobileFullScreenAds, public virtual IRewardedVideoAds
{
public:
    class RewardedVideoAdInstance;

    GoogleMobileRewardedVideoAds();

    void Load(const AdTag&) override { LoadKind(); }
    bool ShowIfReady(const std::string& uniqueLocationID, const AdTag& adUnitId) override;
    bool IsLoaded(const AdTag& adUnitId) override;
    bool TryGetCurrentAdInfo(AdInfoPtr& adInfo, const AdTag& adUnitId) override;
    Engine::Signal<bool>& OnLoadedChangeSignal() override { return LoadedChangeSignal(); }
    Engine::Signal<std::string>& OnWatchCompletedSignal() override;
    Engine::Signal<std::string, bool>& OnVisibleChangeSignal() override;
    Engine::Signal<std::string, AdInfoPtr>& OnFailedToDisplaySignal() override;
    bool IsVisible() const override { return _isVisible; }
    /// Raises the visibility signal with the location of the video being shown.
    void SetIsVisible(bool visible) override;

private:
    RewardedVideoAdInstance* Rewarded() const;
    std::shared_ptr<GoogleMobileAdInstance> MakeInstance() override;
    void DropKindSignals() override;

    std::unique_ptr<Engine::Signal<std::string>> _onWatchCompleted;
    std::unique_ptr<Engine::Signal<std::string, bool>> _onVisibleChange;
    std::unique_ptr<Engine::Signal<std::string, AdInfoPtr>> _onFailedToDisplay;
};

} // namespace Vesk::Adverts::GoogleMobileAds
