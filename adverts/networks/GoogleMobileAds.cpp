/*
 * Runs interstitial and rewarded video adverts through the mobile ads SDK. GoogleMobileAdverts
 * starts the SDK and, once it answers, initialises the two kinds on its object; each kind then
 * creates an inner instance that loads, shows and reloads one advert at a time. SDK events reach
 * the instance, which updates its flags and raises the signals held by the kind. Callbacks that
 * touch these objects hold weak references, because the SDK may answer after they are gone. The
 * instance refers to its kind by plain reference, so OnDestroy releases the instance first.
 */
#include "adverts/networks/GoogleMobileAds.h"

#include <algorithm>
#include <fmt/format.h>

#include "adverts/core/IAds.h"
#include "adverts/networks/LazySignals.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Adverts::GoogleMobileAds
{

namespace
{

Engine::IMobileAdsSdk& MobileAds() { return Engine::MobileAdsSdk::Current(); }

/// The advert service, when it is registered.
Engine::Ptr<IAds> RegisteredAds()
{
    Engine::Ptr<IAds> ads;
    // Null is an ordinary result here, and both callers test for it before use.
    return Vesk::Core::GlobalManager::AGame::TryGetService<IAds>(ads) ? ads : nullptr;
}

} // namespace

// ---- advert information ----

GoogleMobileAdInfo::GoogleMobileAdInfo(Engine::MobileAdsResponseInfo info, const Engine::MobileAdsError&)
    : OriginalInfo(std::move(info))
{
}

std::string GoogleMobileAdInfo::RevenuePrecision() const
{
    return AdValue && !AdValue->PrecisionType.empty() ? AdValue->PrecisionType : "N/A";
}

// Appends to the caller's builder and returns a copy of the whole text, including whatever the
// builder held before. The divider follows every entry, the last one too, so with "\n" the text
// ends in a line break.
std::string GoogleMobileAdInfo::PrintInfo(const std::string& divider, std::string& builder) const
{
    const auto& adapter = OriginalInfo.LoadedAdapterResponse;
    builder += "AdUnitIdentifier: " + OriginalInfo.ResponseId + divider;
    builder += "AdFormat: " + AdFormat() + divider;
    builder += "NetworkName: " + NetworkName() + divider;
    builder += "CreativeIdentifier: " + CreativeIdentifier() + divider;
    builder += "AdSourceName: " + adapter.AdSourceName + divider;
    builder += "AdSourceId: " + adapter.AdSourceId + divider;
    builder += fmt::format("Revenue: {}", Revenue()) + divider;
    builder += "RevenuePrecision: " + RevenuePrecision() + divider;
    return builder;
}

// ---- the network ----

std::optional<std::string> GoogleMobileAdverts::CustomUserID() const
{
    if (!m_CustomUserID)
        return std::nullopt;
    return m_CustomUserID->GetValue();
}

void GoogleMobileAdverts::Start()
{
    if (m_InitializeOnStart)
        Initialize();
}

void GoogleMobileAdverts::Initialize()
{
    // Set before the SDK starts, because the handlers below change component state and raise
    // signals without any locking.
    MobileAds().SetRaiseAdEventsOnMainThread(true);
    std::weak_ptr<GoogleMobileAdverts> self = SharedAs<GoogleMobileAdverts>();
    MobileAds().Initialize([self] {
        // Both tests are needed: lock() fails once the memory is gone, while IsAlive() covers an
        // object that was destroyed but is still referenced somewhere.
        if (auto alive = self.lock(); alive && alive->IsAlive())
            alive->HandleInitComplete();
    });
}

void GoogleMobileAdverts::HandleInitComplete()
{
    // Every kind of this network on the object starts, enabled or not.
    if (auto kind = GetComponent<GoogleMobileInterstitialAds>())
        kind->Initialize();
    if (auto kind = GetComponent<GoogleMobileRewardedVideoAds>())
        kind->Initialize();
    // Set after the kinds are initialised, so a listener of OnInitialized finds them ready to use.
    // A kind with an init delay is the exception: it is still waiting at this point.
    IsInitialized = true;
    OnInitialized.Dispatch();
}

void GoogleMobileAdverts::ShowAdInspector()
{
    MobileAds().OpenAdInspector([](std::optional<Engine::MobileAdsError> error) {
        // The callback touches no member, so it needs no weak reference to this object.
        if (error)
            VDEBUG_LOG_ERROR("[GoogleMobileAdverts] Failed to show Ad Inspector: " + error->Message);
    });
}

void GoogleMobileAdverts::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AAdverts::ReadFields(fields, context);
    context.Read(fields, "_InitializeOnStart", m_InitializeOnStart);
    context.ReadReference(fields, "_CustomUserID", m_CustomUserID);
    context.Read(fields, "_UserIdExtraKeyName", m_UserIdExtraKeyName);
}

// ---- the inner object ----

GoogleMobileAdInstance::GoogleMobileAdInstance(GoogleMobileFullScreenAds& owner, Engine::MobileAdsKind kind,
                                               std::string name, std::string what)
    : _owner(owner), _name(std::move(name)), _kind(kind), _what(std::move(what))
{
}

GoogleMobileAdInstance::~GoogleMobileAdInstance() { Dispose(); }

void GoogleMobileAdInstance::Dispose()
{
    // Makes repeated calls harmless: Load, OnLoadCompleted, the owner's OnDestroy and the
    // destructor all come through here, often with nothing left to release.
    if (!_advert)
        return;
    // Unsubscribing comes first, so that destroying the advert cannot send events back into this
    // instance.
    _advert->Unsubscribe(_subscription);
    _subscription = 0;
    _advert->Destroy();
    _advert.reset();
}

// Holding an advert is not enough: the SDK must still agree that it can be shown. The owner's flag
// makes this false before initialisation and after OnDestroy.
bool GoogleMobileAdInstance::IsLoaded() const { return _owner.Initialized() && _advert && _advert->CanShowAd(); }

void GoogleMobileAdInstance::Load(const std::string& adUnitId)
{
    // The checks come before the advert is let go: an advert on screen, or asked to show and not yet opened, must
    // stay until it closes, or its close never comes.
    if (_loadingAd)
        return;
    if (_isVisible || _showRequested)
    {
        VDEBUG_LOG_WARNING("[" + _name + "].Load() " +
                           (_kind == Engine::MobileAdsKind::Interstitial ? "Interstitial" : "Video") +
                           " is now being shown");
        return;
    }
    Dispose();
    // A load started by hand replaces a waiting retry; otherwise the retry would fire later and
    // throw away the advert that this load brought.
    StopRetry();
    // Remembered for the retries and automatic reloads, which have no unit of their own to pass.
    _adUnitId = adUnitId;
    Engine::MobileAdsRequest request;
    Engine::Ptr<GoogleMobileAdverts> network;
    // The user id is attached only when the network is found, its variable holds a non-empty value
    // and the key has a name. In other cases the request goes out without it. The value is read
    // again for each load.
    if (const auto ads = RegisteredAds(); ads && ads->TryGetAdvertImplementation(network))
        if (const auto userId = network->CustomUserID();
            userId && !userId->empty() && !network->UserIdExtraKeyName().empty())
            request.AddExtra(network->UserIdExtraKeyName(), *userId);
    // Raised before the request is made, so that a completion arriving during the call below can
    // clear it and not have it set again afterwards.
    _loadingAd = true;
    std::weak_ptr<GoogleMobileAdInstance> self = SharedAs<GoogleMobileAdInstance>();
    MobileAds().Load(
        _kind, _adUnitId, request,
        [self](std::shared_ptr<Engine::IMobileAdsAdvert> advert, std::optional<Engine::MobileAdsError> error) {
            if (auto alive = self.lock())
                alive->OnLoadCompleted(std::move(advert), std::move(error));
            else if (advert)
                advert->Destroy();
        });
}

void GoogleMobileAdInstance::OnLoadCompleted(std::shared_ptr<Engine::IMobileAdsAdvert> advert,
                                             std::optional<Engine::MobileAdsError> error)
{
    _loadingAd = false;
    // An advert that comes together with an error counts as a failure and is destroyed. When
    // neither comes, a placeholder error with code 0 lets the failure path run as usual.
    if (!advert || error)
    {
        if (advert)
            advert->Destroy();
        OnLoadFailed(error.value_or(Engine::MobileAdsError{0, "The load answered with no advert", ""}));
        return;
    }
    Dispose();
    _advert = std::move(advert);
    std::weak_ptr<GoogleMobileAdInstance> self = SharedAs<GoogleMobileAdInstance>();
    Engine::MobileAdsAdvertEvents events;
    // The four handlers capture a weak reference, since the advert stores them and this instance
    // owns the advert; a shared one would form a cycle that keeps both alive.
    events.FullScreenOpened = [self] {
        if (auto alive = self.lock())
            alive->SetIsVisible(true);
    };
    events.FullScreenClosed = [self] {
        if (auto alive = self.lock())
        {
            // Cleared before OnClosed, because OnClosed may load again and Load refuses while a
            // show is still requested. The failure handler below keeps the same order.
            alive->_showRequested = false;
            alive->OnClosed();
        }
    };
    events.FullScreenFailed = [self](const Engine::MobileAdsError& failure) {
        if (auto alive = self.lock())
        {
            alive->_showRequested = false;
            alive->OnFailed(failure);
        }
    };
    events.Paid = [self](const Engine::MobileAdsPaidValue& paid) {
        auto alive = self.lock();
        // The report needs the advert's response info, so a payment that arrives after Dispose is
        // dropped.
        if (alive && alive->_advert)
            RaiseLazySignal(alive->_owner._onRevenuePayed,
                            std::make_shared<GoogleMobileAdInfo>(alive->_advert->GetResponseInfo(), paid));
    };
    _subscription = _advert->Subscribe(std::move(events));
    RaiseLoadedChange();
    // A success restarts the back-off, so the next failure waits 2 seconds again.
    _retryAttempt = 0;
}

void GoogleMobileAdInstance::OnLoadFailed(const Engine::MobileAdsError& error)
{
    ++_retryAttempt;
    // The delay doubles with each failure in a row and the exponent stops at 6: attempt 1 waits 2
    // seconds, attempt 2 waits 4, and attempt 6 and later wait 64. The cap also keeps the shift
    // from overflowing.
    const int delay = 1 << std::min(6, _retryAttempt);
    VDEBUG_LOG_WARNING(fmt::format("[{0}] {1} load failed, will retry in {2} seconds. Error: {3}: {4}\n{5}", _name,
                                   _what, delay, error.Code, error.Message, error.Cause));
    // With the switch off no retry is scheduled, and the unit stays unloaded until something calls
    // Load again.
    if (!TryLoadOnFailedShowRequest)
        return;
    StopRetry();
    _delayedAutoLoadCoroutine =
        _owner.StartCoroutine(DelayedLoad(SharedAs<GoogleMobileAdInstance>(), static_cast<float>(delay)));
}

Engine::IEnumerator GoogleMobileAdInstance::DelayedLoad(std::weak_ptr<GoogleMobileAdInstance> self, float seconds)
{
    co_yield Engine::WaitForSeconds(seconds);
    if (auto alive = self.lock())
    {
        // The handle is dropped before Load, because Load calls StopRetry, which would otherwise
        // stop the very coroutine that is running this code.
        alive->_delayedAutoLoadCoroutine.reset();
        alive->Load(alive->_adUnitId);
    }
}

void GoogleMobileAdInstance::StopRetry()
{
    if (_delayedAutoLoadCoroutine)
        _owner.StopCoroutine(_delayedAutoLoadCoroutine);
    _delayedAutoLoadCoroutine.reset();
}

bool GoogleMobileAdInstance::TryGetCurrentAdInfo(AdInfoPtr& adInfo) const
{
    // The state is read once, so the returned flag and the pointer agree: true comes with an info
    // object, false with null.
    const bool loaded = IsLoaded();
    adInfo = loaded ? MakeInfo() : nullptr;
    return loaded;
}

void GoogleMobileAdInstance::SetIsVisible(bool visible)
{
    _isVisible = visible;
    // The owner's override stores its own copy and raises the visibility signal, so listeners run
    // inside this call.
    _owner.SetIsVisible(visible);
}

AdInfoPtr GoogleMobileAdInstance::MakeInfo() const
{
    // Never returns null: without an advert the info is built from an empty response, which lets
    // the failure paths print and signal it unchecked.
    return std::make_shared<GoogleMobileAdInfo>(_advert ? _advert->GetResponseInfo() : Engine::MobileAdsResponseInfo{});
}

std::string GoogleMobileAdInstance::PrintedInfo() const
{
    std::string builder;
    return MakeInfo()->PrintInfo("\n", builder);
}

// Sends the state at the moment of the call, so the same method serves after a load and after a
// close.
void GoogleMobileAdInstance::RaiseLoadedChange() { RaiseLazySignal(_owner._onLoadedChange, IsLoaded()); }

void GoogleMobileAdInstance::AutoLoadAgain()
{
    if (AutoLoad)
        Load(_adUnitId);
}

// ---- what both kinds share ----

GoogleMobileFullScreenAds::GoogleMobileFullScreenAds(std::string androidTestUnit, std::string iosTestUnit)
    : m_AndroidTestAdUnitId(std::move(androidTestUnit)), m_IOSTestAdUnitId(std::move(iosTestUnit))
{
}

// A zero or negative delay initialises within this call; a positive one leaves Initialized() false
// until the wait is over.
void GoogleMobileFullScreenAds::Initialize()
{
    if (m_InitDelay > 0.0f)
        StartCoroutine(DelayedInitialize(SharedAs<GoogleMobileFullScreenAds>(), m_InitDelay));
    else
        Initialize_Internal();
}

Engine::IEnumerator GoogleMobileFullScreenAds::DelayedInitialize(std::weak_ptr<GoogleMobileFullScreenAds> self,
                                                                 float seconds)
{
    co_yield Engine::WaitForSeconds(seconds);
    // The component may have been destroyed during the wait, and initialising it then would create
    // an instance that no OnDestroy releases.
    if (auto alive = self.lock(); alive && alive->IsAlive())
        alive->Initialize_Internal();
}

void GoogleMobileFullScreenAds::Initialize_Internal()
{
    _instance = MakeInstance();
    // The switches are copied once, so changing the component's fields later does not affect an
    // existing instance.
    _instance->AutoLoad = m_AutoLoad;
    _instance->TryLoadOnFailedShowRequest = m_TryLoadOnFailedShowRequest;
    // Set only after the instance exists: the kinds dereference Instance() as soon as
    // Initialized() is true. It also has to precede the load, because IsLoaded() reports false
    // without it.
    _initialized = true;
    if (m_AutoLoad)
        LoadKind();
}

// Evaluated on each LoadKind, so a change of developer status counts from the next explicit load.
// Retries and automatic reloads keep the unit of the last load.
std::string GoogleMobileFullScreenAds::GetAdUnitId() const
{
    if (const auto ads = m_UseTestIdsWhenIsDeveloper ? RegisteredAds() : nullptr; ads && ads->IsDeveloper())
        return m_AndroidTestAdUnitId;
    return m_AdUnitId;
}

void GoogleMobileFullScreenAds::LoadKind()
{
    // Before initialisation there is no instance, and the request is dropped, not queued.
    if (_instance)
        _instance->Load(GetAdUnitId());
}

Engine::Signal<bool>& GoogleMobileFullScreenAds::LoadedChangeSignal() { return LazySignal(_onLoadedChange); }
Engine::Signal<AdInfoPtr>& GoogleMobileFullScreenAds::OnRevenuePayedSignal() { return LazySignal(_onRevenuePayed); }

// Signals go first, then the advert, then the instance. Once the instance is released, the weak
// references in pending loads and retries fail to lock, so nothing reaches this component through
// them.
void GoogleMobileFullScreenAds::OnDestroy()
{
    DropLazySignal(_onLoadedChange);
    DropLazySignal(_onRevenuePayed);
    DropKindSignals();
    if (_instance)
        _instance->Dispose();
    _instance.reset();
    _initialized = false;
    MonoBehaviour::OnDestroy();
}

void GoogleMobileFullScreenAds::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_AdUnitId", m_AdUnitId);
    context.Read(fields, "_UseTestIdsWhenIsDeveloper", m_UseTestIdsWhenIsDeveloper);
    context.Read(fields, "_AndroidTestAdUnitId", m_AndroidTestAdUnitId);
    context.Read(fields, "_IOSTestAdUnitId", m_IOSTestAdUnitId);
    context.Read(fields, "_InitDelay", m_InitDelay);
    context.Read(fields, "_AutoLoad", m_AutoLoad);
    context.Read(fields, "_TryLoadOnFailedShowRequest", m_TryLoadOnFailedShowRequest);
}

// ---- interstitial ----

class GoogleMobileInterstitialAds::InterstitialAdInstance final : public GoogleMobileAdInstance
{
public:
    // The owner is kept a second time under its concrete type, because the base reference gives no
    // access to the interstitial's own failure signal.
    explicit InterstitialAdInstance(GoogleMobileInterstitialAds& owner)
        : GoogleMobileAdInstance(owner, Engine::MobileAdsKind::Interstitial, "GoogleMobileInterstitialAds",
                                 "Interstitial"),
          _interstitial(owner)
    {
    }

    // True means that the advert was asked to show, not that it opened; a later failure arrives
    // through OnFailed.
    bool ShowIfReady()
    {
        if (IsLoaded())
        {
            _advert->Show(nullptr);
            _showRequested = true;
            return true;
        }
        // A missed show starts a load for the next attempt, but this call still answers false.
        // Both switches must be on, and an outstanding load is left to finish.
        if (!_loadingAd && AutoLoad && TryLoadOnFailedShowRequest)
            Load(_adUnitId);
        return false;
    }

protected:
    void OnClosed() override
    {
        // The visible flag has to fall before AutoLoadAgain, because Load refuses while the advert
        // counts as being on screen.
        SetIsVisible(false);
        RaiseLoadedChange();
        AutoLoadAgain();
    }

    void OnFailed(const Engine::MobileAdsError& error) override
    {
        VDEBUG_LOG_WARNING(fmt::format("[{0}] Interstitial Ad Show Failed {1}: {2} AdInfo:\n{3}", _name, error.Code,
                                       error.Message, PrintedInfo()));
        // The info is taken before the reload, since Load disposes of the advert that it
        // describes.
        RaiseLazySignal(_interstitial._onFailedToDisplay, MakeInfo());
        AutoLoadAgain();
    }

private:
    GoogleMobileInterstitialAds& _interstitial;
};

GoogleMobileInterstitialAds::GoogleMobileInterstitialAds()
    : GoogleMobileFullScreenAds(Engine::MobileAdsTestUnits::AndroidInterstitial,
                                Engine::MobileAdsTestUnits::IosInterstitial)
{
}

std::shared_ptr<GoogleMobileAdInstance> GoogleMobileInterstitialAds::MakeInstance()
{
    return Engine::MakeObject<InterstitialAdInstance>(*this);
}

bool GoogleMobileInterstitialAds::ShowIfReady(const AdTag&)
{
    // The cast holds because MakeInstance is the sole source of the instance and creates this
    // type.
    return Initialized() && static_cast<InterstitialAdInstance&>(*Instance()).ShowIfReady();
}

void GoogleMobileInterstitialAds::LoadAndShow(const AdTag&)
{
    throw Engine::NotImplementedException("GoogleMobileInterstitialAds.LoadAndShow is not implemented");
}

bool GoogleMobileInterstitialAds::IsLoaded(const AdTag&) { return Initialized() && Instance()->IsLoaded(); }

bool GoogleMobileInterstitialAds::TryGetCurrentAdInfo(AdInfoPtr& adInfo, const AdTag&)
{
    // Cleared up front, so a call before initialisation leaves null and not the caller's old
    // value. The tag is ignored, as the component serves a single unit.
    adInfo = nullptr;
    return Initialized() && Instance()->TryGetCurrentAdInfo(adInfo);
}

void GoogleMobileInterstitialAds::SetIsVisible(bool visible)
{
    _isVisible = visible;
    RaiseLazySignal(_onVisibleChange, visible);
}

Engine::Signal<bool>& GoogleMobileInterstitialAds::OnVisibleChangeSignal() { return LazySignal(_onVisibleChange); }
Engine::Signal<AdInfoPtr>& GoogleMobileInterstitialAds::OnFailedToDisplaySignal()
{
    return LazySignal(_onFailedToDisplay);
}

// OnDestroy of the shared base calls this, since it cannot reach the signals that belong to one
// kind.
void GoogleMobileInterstitialAds::DropKindSignals()
{
    DropLazySignal(_onVisibleChange);
    DropLazySignal(_onFailedToDisplay);
}

// ---- rewarded video ----

class GoogleMobileRewardedVideoAds::RewardedVideoAdInstance final : public GoogleMobileAdInstance
{
public:
    explicit RewardedVideoAdInstance(GoogleMobileRewardedVideoAds& owner)
        : GoogleMobileAdInstance(owner, Engine::MobileAdsKind::Rewarded, "GoogleMobileRewardedVideoAds", "Video"),
          _rewarded(owner)
    {
    }

    // Holds the location from the show request until the close or failure; empty means that no
    // video is under way.
    const std::optional<std::string>& WatchingVideo() const { return _watchingVideo; }

    bool ShowIfReady(const std::string& uniqueLocationID)
    {
        // A set location blocks a second show, which would otherwise overwrite the location of the
        // first while its events are still to come.
        if (!IsLoaded() || _watchingVideo)
        {
            if (!_loadingAd && AutoLoad)
                Load(_adUnitId);
            return false;
        }
        _watchingVideo = uniqueLocationID;
        _showRequested = true;
        // Completion is reported by the reward alone, once per show, with the location of its own show: the close
        // says nothing about a reward, and the reward may come just after it.
        std::weak_ptr<RewardedVideoAdInstance> self = SharedAs<RewardedVideoAdInstance>();
        // Shared by the copies of the callback and created anew for each show, so a repeated
        // reward is reported once while the next show can report again.
        auto reported = std::make_shared<bool>(false);
        _advert->Show([self, location = uniqueLocationID, reported](const Engine::MobileAdsReward&) {
            auto alive = self.lock();
            if (!alive || *reported)
                return;
            *reported = true;
            RaiseLazySignal(alive->_rewarded._onWatchCompleted, location);
        });
        return true;
    }

protected:
    void OnClosed() override
    {
        // Must run before the location is reset, because the owner's SetIsVisible reads it. For a
        // show at "shop" listeners get ("shop", false); in the reverse order they would get an
        // empty location.
        SetIsVisible(false);
        _watchingVideo.reset();
        RaiseLoadedChange();
        AutoLoadAgain();
    }

    void OnFailed(const Engine::MobileAdsError& error) override
    {
        // Copied so that the warning and the failure signal name the same location, even if a
        // listener changes the state. It is empty when no show was recorded.
        const std::string location = _watchingVideo.value_or("");
        VDEBUG_LOG_WARNING(fmt::format("[{0}] RewVideo '{1}' On Error {2}: {3} AdInfo:\n{4}", _name, location,
                                       error.Code, error.Message, PrintedInfo()));
        RaiseLazySignal(_rewarded._onFailedToDisplay, location, MakeInfo());
        SetIsVisible(false);
        _watchingVideo.reset();
        AutoLoadAgain();
    }

private:
    GoogleMobileRewardedVideoAds& _rewarded;
    std::optional<std::string> _watchingVideo;
};

GoogleMobileRewardedVideoAds::GoogleMobileRewardedVideoAds()
    : GoogleMobileFullScreenAds(Engine::MobileAdsTestUnits::AndroidRewarded, Engine::MobileAdsTestUnits::IosRewarded)
{
}

GoogleMobileRewardedVideoAds::RewardedVideoAdInstance* GoogleMobileRewardedVideoAds::Rewarded() const
{
    // Null before initialisation and after OnDestroy, so callers check Initialized() or the
    // pointer itself.
    return static_cast<RewardedVideoAdInstance*>(Instance().get());
}

std::shared_ptr<GoogleMobileAdInstance> GoogleMobileRewardedVideoAds::MakeInstance()
{
    return Engine::MakeObject<RewardedVideoAdInstance>(*this);
}

bool GoogleMobileRewardedVideoAds::ShowIfReady(const std::string& uniqueLocationID, const AdTag&)
{
    return Initialized() && Rewarded()->ShowIfReady(uniqueLocationID);
}

bool GoogleMobileRewardedVideoAds::IsLoaded(const AdTag&) { return Initialized() && Instance()->IsLoaded(); }

bool GoogleMobileRewardedVideoAds::TryGetCurrentAdInfo(AdInfoPtr& adInfo, const AdTag&)
{
    adInfo = nullptr;
    return Initialized() && Instance()->TryGetCurrentAdInfo(adInfo);
}

void GoogleMobileRewardedVideoAds::SetIsVisible(bool visible)
{
    _isVisible = visible;
    const auto* rewarded = Rewarded();
    // Without an instance or a running show the signal still goes out, with an empty location.
    RaiseLazySignal(_onVisibleChange, rewarded ? rewarded->WatchingVideo().value_or("") : std::string(), visible);
}

Engine::Signal<std::string>& GoogleMobileRewardedVideoAds::OnWatchCompletedSignal()
{
    return LazySignal(_onWatchCompleted);
}
Engine::Signal<std::string, bool>& GoogleMobileRewardedVideoAds::OnVisibleChangeSignal()
{
    return LazySignal(_onVisibleChange);
}
Engine::Signal<std::string, AdInfoPtr>& GoogleMobileRewardedVideoAds::OnFailedToDisplaySignal()
{
    return LazySignal(_onFailedToDisplay);
}

void GoogleMobileRewardedVideoAds::DropKindSignals()
{
    DropLazySignal(_onWatchCompleted);
    DropLazySignal(_onVisibleChange);
    DropLazySignal(_onFailedToDisplay);
}

} // namespace Vesk::Adverts::GoogleMobileAds
