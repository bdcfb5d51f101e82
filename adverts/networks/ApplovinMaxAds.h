#pragma once

#include <memory>
#include <string>

#include "adverts/core/AAdverts.h"
#include "adverts/networks/ApplovinMaxCallbacks.h"
#include "core/loader/IDependencyOwner.h"
#include "data/globaldata/AGlobalDataObject.h"
#include "data/variables/AVariable.h"
#include "platform/adnetworks/MediationSdk.h"
#include "platform/scene/Coroutine.h"

namespace Vesk::Adverts::ApplovinMaxAds
{

/// The network's ad-unit identifiers of one platform.
struct ApplovinMaxPlatformUnitIDs
{
    std::string m_RewardedAds;
    std::string m_InterstitialAds;
    std::string m_AppOpenAds;
    std::string m_BannerAds;

    const std::string& RewardedAds() const { return m_RewardedAds; }
    const std::string& InterstitialAds() const { return m_InterstitialAds; }
    const std::string& AppOpenAds() const { return m_AppOpenAds; }
    const std::string& BannerAds() const { return m_BannerAds; }
    void CopyFrom(const ApplovinMaxPlatformUnitIDs& other) { *this = other; }
};

/// The ad-unit identifiers per platform, in global data.
class ApplovinMaxGlobalData : public Vesk::Data::AGlobalDataObject<ApplovinMaxGlobalData>
{
public:
    ApplovinMaxPlatformUnitIDs m_Android;
    ApplovinMaxPlatformUnitIDs m_Ios;

    const ApplovinMaxPlatformUnitIDs& Android() const { return m_Android; }
    const ApplovinMaxPlatformUnitIDs& Ios() const { return m_Ios; }
    /// The running platform's set: Android.
    const ApplovinMaxPlatformUnitIDs& CurrentPlatformUnitIDs() const { return m_Android; }

    /// Reads "_Android" and "_Ios", each with "_RewardedAds", "_InterstitialAds", "_AppOpenAds", "_BannerAds".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// What the SDK reported about one advert.
class ApplovinMaxAdInfo final : public IAdInfo
{
public:
    explicit ApplovinMaxAdInfo(Engine::MediationAdInfo info) : OriginalInfo(std::move(info)) {}

    std::string AdUnitIdentifier() const override { return OriginalInfo.AdUnitIdentifier; }
    std::string AdFormat() const override { return OriginalInfo.AdFormat; }
    std::string NetworkName() const override { return OriginalInfo.NetworkName; }
    double Revenue() const override { return OriginalInfo.Revenue; }
    std::string RevenuePrecision() const override { return OriginalInfo.RevenuePrecision; }
    std::string PrintInfo(const std::string& divider, std::string& builder) const override;
    std::string CreativeIdentifier() const { return OriginalInfo.CreativeIdentifier; }

    const Engine::MediationAdInfo OriginalInfo;
};

/// What the full-screen adapters share: the ad unit, the delayed start, the SDK subscription handed to the main
/// thread, and the load retry with back-off.
class ApplovinMaxFullScreenAds : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    std::string ADUnitId;
    float m_InitDelay = 0.0f;
    bool m_AutoLoad = true;
    bool m_TryLoadOnFailedShowRequest = true;
    std::string m_AndroidIdObsolete;
    std::string m_IosIdObsolete;

    /// Called by the network once the SDK is initialised.
    void Initialize();
    bool Initialized() const { return _initialized; }
    int RetryAttempt() const { return _retryAttempt; }
    bool RetryPending() const { return _delayedAutoLoadCoroutine != nullptr; }

    /// Reads "_InitDelay", "_AutoLoad", "_TryLoadOnFailedShowRequest", "_AndroidIdObsolete" and "_IosIdObsolete".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    ApplovinMaxFullScreenAds(Engine::MediationAdKind kind, std::string name) : _kind(kind), _name(std::move(name)) {}

    /// Whether the start waits: the interstitial counts whole seconds.
    virtual bool DelaysStart() const { return m_InitDelay > 0.0f; }
    /// "_InitDelay" in seconds: the interstitial authors a whole number.
    virtual void ReadInitDelay(const Engine::Json& fields, Engine::AssetLoadContext& context);
    /// This kind's identifier of a unit set.
    virtual const std::string& UnitOf(const ApplovinMaxPlatformUnitIDs& units) const = 0;
    virtual Engine::MediationAdCallbacks Handlers() = 0;
    /// Loads when the SDK is ready for it.
    virtual void LoadAd() = 0;

    bool SdkReady() const;
    void RequestLoad();
    /// Counts the failure and, when `retry`, schedules the next load after the back-off.
    void OnLoadFailedRetry(const std::string& what, const Engine::MediationError& error, bool retry);
    void StopRetry();
    void ResetRetry() { _retryAttempt = 0; }
    /// Wraps `handler` so it runs on the main thread while this component lives and is initialised.
    template <class... A, class F> std::function<void(const A&...)> OnMain(F handler)
    {
        return OnMainThread<A...>(std::weak_ptr<ApplovinMaxFullScreenAds>(SharedAs<ApplovinMaxFullScreenAds>()),
                                  [handler](ApplovinMaxFullScreenAds& a, const A&... args) {
                                      if (a._initialized)
                                          handler(a, args...);
                                  });
    }
    void OnDestroy() override;
    virtual void DropSignals() = 0;

    const Engine::MediationAdKind _kind;
    const std::string _name;
    bool _isVisible = false;

private:
    void Initialize_Internal();
    static Engine::IEnumerator DelayedInitialize(std::weak_ptr<ApplovinMaxFullScreenAds> self, float seconds);
    static Engine::IEnumerator DelayedLoad(std::weak_ptr<ApplovinMaxFullScreenAds> self, float seconds);

    bool _initialized = false;
    int _retryAttempt = 0;
    Engine::Ptr<Engine::Coroutine> _delayedAutoLoadCoroutine;
    Engine::MediationSubscription _subscription = 0;
};

class ApplovinMaxRewardedVideoAds final : public ApplovinMaxFullScreenAds, public virtual IRewardedVideoAds
{
public:
    static constexpr float CONFIRMATION_WAIT_TIME = 0.25f;

    ApplovinMaxRewardedVideoAds();

    void Load(const AdTag& adUnitId) override;
    bool ShowIfReady(const std::string& uniqueLocationID, const AdTag& adUnitId) override;
    bool IsLoaded(const AdTag& adUnitId) override;
    bool TryGetCurrentAdInfo(AdInfoPtr& adInfo, const AdTag& adUnitId) override;
    Engine::Signal<bool>& OnLoadedChangeSignal() override;
    Engine::Signal<std::string>& OnWatchCompletedSignal() override;
    Engine::Signal<std::string, bool>& OnVisibleChangeSignal() override;
    Engine::Signal<std::string, AdInfoPtr>& OnFailedToDisplaySignal() override;
    Engine::Signal<AdInfoPtr>& OnRevenuePayedSignal();
    bool IsVisible() const override { return _isVisible; }
    void SetIsVisible(bool visible);

    static std::string PrintAdInfo(const Engine::MediationAdInfo& info);

private:
    const std::string& UnitOf(const ApplovinMaxPlatformUnitIDs& units) const override { return units.RewardedAds(); }
    Engine::MediationAdCallbacks Handlers() override;
    void LoadAd() override { Load(std::nullopt); }
    void DropSignals() override;
    static Engine::IEnumerator ForgetWatched(std::weak_ptr<ApplovinMaxRewardedVideoAds> self);

    std::optional<std::string> _watchingVideo;
    std::shared_ptr<ApplovinMaxAdInfo> _loadedAdInfo;
    std::unique_ptr<Engine::Signal<bool>> _onLoadedChange;
    std::unique_ptr<Engine::Signal<std::string>> _onWatchCompleted;
    std::unique_ptr<Engine::Signal<std::string, bool>> _onVisibleChange;
    std::unique_ptr<Engine::Signal<std::string, AdInfoPtr>> _onFailedToDisplay;
    std::unique_ptr<Engine::Signal<AdInfoPtr>> _onRevenuePayed;
};

/// The interstitial and app-open adapters: the same guards, told apart by `_interstitial`.
class ApplovinMaxOneShotAds : public ApplovinMaxFullScreenAds
{
public:
    bool m_ReloadProtection = true;

    bool IsLoading() const { return m_ReloadProtection && _loadingAd; }
    void SetIsLoading(bool loading) { _loadingAd = loading; }
    Engine::Signal<bool>& OnLoadedChangeSignal();
    Engine::Signal<bool>& OnVisibleChangeSignal();
    Engine::Signal<AdInfoPtr>& OnFailedToDisplaySignal();
    Engine::Signal<AdInfoPtr>& OnRevenuePayedSignal();

    /// Adds "_ReloadProtection" to the shared switches.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    ApplovinMaxOneShotAds(Engine::MediationAdKind kind, std::string name, bool interstitial)
        : ApplovinMaxFullScreenAds(kind, std::move(name)), _interstitial(interstitial)
    {
    }

    void LoadOneShot();
    bool ShowOneShot();
    bool LoadedOneShot() const;
    Engine::MediationAdCallbacks Handlers() override;
    void DropSignals() override;
    void SetVisible(bool visible, bool raise);

    std::shared_ptr<ApplovinMaxAdInfo> _loadedAdInfo;

private:
    const bool _interstitial;
    bool _loadingAd = false;
    std::unique_ptr<Engine::Signal<bool>> _onLoadedChange;
    std::unique_ptr<Engine::Signal<bool>> _onVisibleChange;
    std::unique_ptr<Engine::Signal<AdInfoPtr>> _onFailedToDisplay;
    std::unique_ptr<Engine::Signal<AdInfoPtr>> _onRevenuePayed;
};

class ApplovinMaxInterstitialAds final : public ApplovinMaxOneShotAds, public virtual IInterstitialAds
{
public:
    ApplovinMaxInterstitialAds();

    void Load(const AdTag&) override { LoadOneShot(); }
    bool ShowIfReady(const AdTag&) override { return ShowOneShot(); }
    void LoadAndShow(const AdTag& adTag) override;
    bool IsLoaded(const AdTag&) override { return LoadedOneShot(); }
    bool TryGetCurrentAdInfo(AdInfoPtr& adInfo, const AdTag& adUnitId) override;
    Engine::Signal<bool>& OnLoadedChangeSignal() override { return ApplovinMaxOneShotAds::OnLoadedChangeSignal(); }
    Engine::Signal<bool>& OnVisibleChangeSignal() override { return ApplovinMaxOneShotAds::OnVisibleChangeSignal(); }
    Engine::Signal<AdInfoPtr>& OnFailedToDisplaySignal() override
    {
        return ApplovinMaxOneShotAds::OnFailedToDisplaySignal();
    }
    bool IsVisible() const override { return _isVisible; }

private:
    bool DelaysStart() const override { return static_cast<int>(m_InitDelay) >= 1; }
    void ReadInitDelay(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    const std::string& UnitOf(const ApplovinMaxPlatformUnitIDs& units) const override
    {
        return units.InterstitialAds();
    }
    void LoadAd() override { LoadOneShot(); }
};

class ApplovinMaxAppOpenAds final : public ApplovinMaxOneShotAds, public virtual IAppOpenAds
{
public:
    ApplovinMaxAppOpenAds();

    bool ShowIfReady(const AdTag&) override { return ShowOneShot(); }
    void Load(const AdTag&) override { LoadOneShot(); }
    bool IsLoaded(const AdTag&) override { return LoadedOneShot(); }
    Engine::Signal<bool>& OnLoadedChangeSignal() override { return ApplovinMaxOneShotAds::OnLoadedChangeSignal(); }
    Engine::Signal<bool>& OnVisibleChangeSignal() override { return ApplovinMaxOneShotAds::OnVisibleChangeSignal(); }
    Engine::Signal<AdInfoPtr>& OnFailedToDisplaySignal() override
    {
        return ApplovinMaxOneShotAds::OnFailedToDisplaySignal();
    }
    bool IsVisible() const override { return _isVisible; }
    void LoadAndShow(const AdTag& adTag);

private:
    const std::string& UnitOf(const ApplovinMaxPlatformUnitIDs& units) const override { return units.AppOpenAds(); }
    void LoadAd() override { LoadOneShot(); }
};

/// The network: starts the SDK with its key and the player's user id, then every adapter of its own on the object.
class ApplovinMaxAdverts : public AAdverts
{
public:
    std::string m_SDKKey;
    bool m_InitializeOnLoad = false;
    Engine::Ptr<Vesk::DataStructures::Variables::AVariable<std::string>> m_CustomUserID;
    bool IsInitialized = false;
    Engine::Signal<> OnInitialized;

    const std::string& SDKKey() const { return m_SDKKey; }
    std::optional<std::string> CustomUserID() const;
    bool IsVideoMuted() const;
    void SetIsVideoMuted(bool muted);

    /// Initialises first when "_InitializeOnLoad" is set, then waits, a frame at a time, for the SDK.
    Engine::Task<> Load(Vesk::Loader::LoadProgressCallback progress) override;
    void Initialize();
    /// Whether `Initialize` has run, answered by the SDK or not.
    bool InitializationStarted() const { return _initializedSubscription != 0; }
    void SetCreativeDebuggerEnabled(bool enabled);
    void ShowMediationDebugger();
    void ShowCreativeDebugger();
    void SetConsent(bool consent);
    void ShowCmpFlow();

    /// Reads "_SDKKey", "_InitializeOnLoad" and "_CustomUserID".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// Seconds of waiting after which a start that never comes is reported.
    static constexpr float StartWarningSeconds = 10.0f;

protected:
    void OnDestroy() override;

private:
    void InitializeAds();

    Engine::MediationSubscription _initializedSubscription = 0;
};

/// Hands the SDK the player's personalised-advert consent before the network starts, and starts it.
class ApplovinMaxInitializeWithConsent : public Engine::MonoBehaviour, public virtual Vesk::Loader::IDependencyOwner
{
public:
    Engine::Seq<std::type_index> GetDependencies() override;

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Vesk::Adverts::ApplovinMaxAds
