/*
 * Runs rewarded, interstitial and app open adverts through one mediation SDK. The network
 * component hands over the key and user id, starts the SDK and, once the SDK reports that it is
 * ready, initialises the advert components beside it; each picks its ad unit, subscribes its
 * handlers and may start loading. From then on the SDK's callbacks drive the state: they update
 * the flags, schedule retries, start the next load after an advert closes and raise signals for
 * the game. Handlers must be subscribed before a load, and an advert must be marked as no longer
 * visible before the next load.
 */
#include "adverts/networks/ApplovinMaxAds.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

#include "adverts/consent/ConsentManager.h"
#include "adverts/networks/ApplovinMaxBannerAds.h"
#include "adverts/networks/LazySignals.h"
#include "core/globalmanager/AGame.h"
#include "data/globaldata/GlobalData.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Log.h"
#include "platform/runtime/Time.h"
#include "platform/tasks/Tasks.h"

namespace Vesk::Adverts::ApplovinMaxAds
{

namespace
{

using Engine::MediationAdCallbacks;
using Engine::MediationAdInfo;
using Engine::MediationError;
using Engine::MediationReward;

void MaxWarning(std::string message) { Engine::Logger::Write(Engine::LogLevel::Warning, std::move(message)); }

// Serves both platform blocks, which therefore share the same four field names.
void ReadUnitIDs(const Engine::Json& fields, std::string_view key, ApplovinMaxPlatformUnitIDs& units,
                 Engine::AssetLoadContext& context)
{
    context.ReadObject(fields, key, [&](const Engine::Json& object) {
        context.Read(object, "_RewardedAds", units.m_RewardedAds);
        context.Read(object, "_InterstitialAds", units.m_InterstitialAds);
        context.Read(object, "_AppOpenAds", units.m_AppOpenAds);
        context.Read(object, "_BannerAds", units.m_BannerAds);
    });
}

} // namespace

void ApplovinMaxGlobalData::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AGlobalDataObject::ReadFields(fields, context);
    ReadUnitIDs(fields, "_Android", m_Android, context);
    ReadUnitIDs(fields, "_Ios", m_Ios, context);
}

// Appends to the caller's builder and returns a copy of all of it, including text that was there
// before. The divider also follows the last field, so with "\n" the result ends in a line break.
std::string ApplovinMaxAdInfo::PrintInfo(const std::string& divider, std::string& builder) const
{
    const auto& info = OriginalInfo;
    builder += "AdUnitIdentifier: " + info.AdUnitIdentifier + divider;
    builder += "AdFormat: " + info.AdFormat + divider;
    builder += "NetworkName: " + info.NetworkName + divider;
    builder += "NetworkPlacement: " + info.NetworkPlacement + divider;
    builder += "CreativeIdentifier: " + info.CreativeIdentifier + divider;
    builder += fmt::format("Revenue: {}", info.Revenue) + divider;
    builder += "RevenuePrecision: " + info.RevenuePrecision + divider;
    builder += "DspName: " + info.DspName + divider;
    return builder;
}

// ---- shared full-screen behaviour ----

void ApplovinMaxFullScreenAds::Initialize()
{
    if (DelaysStart())
        StartCoroutine(DelayedInitialize(SharedAs<ApplovinMaxFullScreenAds>(), m_InitDelay));
    else
        Initialize_Internal();
}

// Holds only a weak pointer during the wait, so the delay does not keep the component alive, and
// the start is dropped if the component is gone by then.
Engine::IEnumerator ApplovinMaxFullScreenAds::DelayedInitialize(std::weak_ptr<ApplovinMaxFullScreenAds> self,
                                                                float seconds)
{
    co_yield Engine::WaitForSeconds(seconds);
    if (auto alive = self.lock(); alive && alive->IsAlive())
        alive->Initialize_Internal();
}

// The order matters: the unit id comes first because readiness checks and loads use it, and the
// subscription comes before the automatic load so that its result finds the handlers in place.
void ApplovinMaxFullScreenAds::Initialize_Internal()
{
    Engine::Ptr<ApplovinMaxGlobalData> data;
    // The component's own id is used only when there is no settings object. With settings present,
    // the result of UnitOf is taken as it is, even if it is empty.
    ADUnitId = Vesk::Data::GlobalData::TryGet(data) && data ? UnitOf(data->Android()) : m_AndroidIdObsolete;
    auto& sdk = Engine::MediationSdk::Current();
    // Zero means no subscription. Dropping the earlier one keeps a second initialisation from
    // handling each callback twice.
    if (_subscription != 0)
        sdk.Unsubscribe(_subscription);
    _subscription = sdk.Subscribe(_kind, Handlers());
    _initialized = true;
    if (m_AutoLoad)
        LoadAd();
}

// Until initialisation has chosen the unit id this reports false without asking the SDK.
bool ApplovinMaxFullScreenAds::SdkReady() const
{
    return _initialized && Engine::MediationSdk::Current().IsAdReady(_kind, ADUnitId);
}

// A pending retry is cancelled first, so a load made by hand is not followed by the delayed one as
// well.
void ApplovinMaxFullScreenAds::RequestLoad()
{
    StopRetry();
    Engine::MediationSdk::Current().LoadAd(_kind, ADUnitId);
}

// The handle has to be reset along with the stop: OnLoadFailedRetry takes a set handle for a
// waiting retry and would not schedule another.
void ApplovinMaxFullScreenAds::StopRetry()
{
    if (_delayedAutoLoadCoroutine)
        StopCoroutine(_delayedAutoLoadCoroutine);
    _delayedAutoLoadCoroutine.reset();
}

// Waits longer after each failure in a row. The counter is raised before the shift, so the first
// failure gives 1 << 1 = 2 seconds, the second 4 and the third 8; from the sixth on, min() holds
// the shift at 6 and the wait at 64 seconds, which also keeps the shift from overflowing.
void ApplovinMaxFullScreenAds::OnLoadFailedRetry(const std::string& what, const MediationError& error, bool retry)
{
    ++_retryAttempt;
    const int delay = 1 << std::min(6, _retryAttempt);
    MaxWarning(fmt::format("[{0}] {1} load failed, will retry in {2} seconds.{3}Error: {4}: {5}", _name, what, delay,
                           _kind == Engine::MediationAdKind::Rewarded ? " " : "  ", error.Code, error.Message));
    // Only one retry waits at a time; a failure that arrives meanwhile raises the counter but
    // leaves the running delay as it is.
    if (retry && !_delayedAutoLoadCoroutine)
        _delayedAutoLoadCoroutine =
            StartCoroutine(DelayedLoad(SharedAs<ApplovinMaxFullScreenAds>(), static_cast<float>(delay)));
}

Engine::IEnumerator ApplovinMaxFullScreenAds::DelayedLoad(std::weak_ptr<ApplovinMaxFullScreenAds> self, float seconds)
{
    co_yield Engine::WaitForSeconds(seconds);
    if (auto alive = self.lock(); alive && alive->IsAlive())
    {
        // Cleared before loading. A load that goes through RequestLoad would otherwise make
        // StopRetry stop the very coroutine that is running here, and a handle left set would
        // block the next retry.
        alive->_delayedAutoLoadCoroutine.reset();
        alive->LoadAd();
    }
}

// Unsubscribing ends the SDK's calls into this component, and clearing the initialised flag makes
// SdkReady() answer false from here on.
void ApplovinMaxFullScreenAds::OnDestroy()
{
    DropSignals();
    if (_subscription != 0)
        Engine::MediationSdk::Current().Unsubscribe(_subscription);
    _subscription = 0;
    _initialized = false;
    MonoBehaviour::OnDestroy();
}

void ApplovinMaxFullScreenAds::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Read through its own method because the interstitial stores this field as a whole number and
    // overrides the reading.
    ReadInitDelay(fields, context);
    context.Read(fields, "_AutoLoad", m_AutoLoad);
    context.Read(fields, "_TryLoadOnFailedShowRequest", m_TryLoadOnFailedShowRequest);
    context.Read(fields, "_AndroidIdObsolete", m_AndroidIdObsolete);
    context.Read(fields, "_IosIdObsolete", m_IosIdObsolete);
}

void ApplovinMaxFullScreenAds::ReadInitDelay(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_InitDelay", m_InitDelay);
}

// ---- rewarded video ----

ApplovinMaxRewardedVideoAds::ApplovinMaxRewardedVideoAds()
    : ApplovinMaxFullScreenAds(Engine::MediationAdKind::Rewarded, "ApplovinMaxRewardedVideoAds")
{
}

bool ApplovinMaxRewardedVideoAds::IsLoaded(const AdTag&) { return SdkReady(); }

// The tag has no effect, since the component has a single ad unit. A video that is ready returns
// silently, while one on screen also logs a warning; _isVisible therefore has to be false before a
// follow-up load.
void ApplovinMaxRewardedVideoAds::Load(const AdTag&)
{
    if (IsLoaded(std::nullopt))
        return;
    if (_isVisible)
    {
        MaxWarning("[ApplovinMaxRewardedVideoAds].Load() Video is now being shown");
        return;
    }
    RequestLoad();
}

// Refuses while a location is still remembered, not only while no video is ready. After a video
// closes, the location stays for CONFIRMATION_WAIT_TIME, so a show requested in that time returns
// false even if the next video has already loaded; with automatic loading on, the refusal asks for
// a load instead.
bool ApplovinMaxRewardedVideoAds::ShowIfReady(const std::string& uniqueLocationID, const AdTag&)
{
    if (!IsLoaded(std::nullopt) || _watchingVideo)
    {
        if (m_AutoLoad)
            Load(std::nullopt);
        return false;
    }
    // Stored before the show, because the callbacks that follow read the location from here to
    // name it in their signals.
    _watchingVideo = uniqueLocationID;
    Engine::MediationSdk::Current().ShowAd(_kind, ADUnitId);
    return true;
}

// The stored info outlives its advert, so it is handed out only while a video is ready; otherwise
// the caller gets null and false.
bool ApplovinMaxRewardedVideoAds::TryGetCurrentAdInfo(AdInfoPtr& adInfo, const AdTag&)
{
    const bool loaded = IsLoaded(std::nullopt);
    adInfo = loaded ? _loadedAdInfo : nullptr;
    return loaded;
}

// The signal takes its location from _watchingVideo, so this must run before that is reset;
// afterwards listeners would get "".
void ApplovinMaxRewardedVideoAds::SetIsVisible(bool visible)
{
    _isVisible = visible;
    RaiseLazySignal(_onVisibleChange, _watchingVideo.value_or(""), visible);
}

Engine::Signal<bool>& ApplovinMaxRewardedVideoAds::OnLoadedChangeSignal() { return LazySignal(_onLoadedChange); }
Engine::Signal<std::string>& ApplovinMaxRewardedVideoAds::OnWatchCompletedSignal()
{
    return LazySignal(_onWatchCompleted);
}
Engine::Signal<std::string, bool>& ApplovinMaxRewardedVideoAds::OnVisibleChangeSignal()
{
    return LazySignal(_onVisibleChange);
}
Engine::Signal<std::string, AdInfoPtr>& ApplovinMaxRewardedVideoAds::OnFailedToDisplaySignal()
{
    return LazySignal(_onFailedToDisplay);
}
Engine::Signal<AdInfoPtr>& ApplovinMaxRewardedVideoAds::OnRevenuePayedSignal() { return LazySignal(_onRevenuePayed); }

std::string ApplovinMaxRewardedVideoAds::PrintAdInfo(const MediationAdInfo& info)
{
    std::string builder;
    return ApplovinMaxAdInfo(info).PrintInfo("\n", builder);
}

void ApplovinMaxRewardedVideoAds::DropSignals()
{
    DropLazySignal(_onLoadedChange);
    DropLazySignal(_onWatchCompleted);
    DropLazySignal(_onVisibleChange);
    DropLazySignal(_onFailedToDisplay);
    DropLazySignal(_onRevenuePayed);
}

// Keeps the location for a while after the video closes, so a reward callback that arrives after
// Hidden still reports where the video was watched. Once the wait is over, such a callback would
// report "".
Engine::IEnumerator ApplovinMaxRewardedVideoAds::ForgetWatched(std::weak_ptr<ApplovinMaxRewardedVideoAds> self)
{
    co_yield Engine::WaitForSeconds(CONFIRMATION_WAIT_TIME);
    if (auto alive = self.lock(); alive && alive->IsAlive())
        alive->_watchingVideo.reset();
}

MediationAdCallbacks ApplovinMaxRewardedVideoAds::Handlers()
{
    using Self = ApplovinMaxRewardedVideoAds;
    // The cast holds because these handlers are made by this class and subscribed by the same
    // object in Initialize_Internal.
    auto self = [](ApplovinMaxFullScreenAds& a) -> Self& { return static_cast<Self&>(a); };
    MediationAdCallbacks c;
    c.Loaded = OnMain<std::string, MediationAdInfo>([self](auto& a, const std::string&, const MediationAdInfo& info) {
        auto& r = self(a);
        // Stored before the signal, so a listener that asks for the current advert info gets that
        // of the new video.
        r._loadedAdInfo = std::make_shared<ApplovinMaxAdInfo>(info);
        RaiseLazySignal(r._onLoadedChange, r.IsLoaded(std::nullopt));
        r.ResetRetry();
    });
    c.LoadFailed =
        OnMain<std::string, MediationError>([self](auto& a, const std::string&, const MediationError& error) {
            // The switch for failed show requests also decides whether a failed load is retried.
            self(a).OnLoadFailedRetry("Video", error, a.m_TryLoadOnFailedShowRequest);
        });
    c.Displayed = OnMain<std::string, MediationAdInfo>(
        [self](auto& a, const std::string&, const MediationAdInfo&) { self(a).SetIsVisible(true); });
    c.RewardReceived = OnMain<std::string, MediationReward, MediationAdInfo>(
        [self](auto& a, const std::string&, const MediationReward&, const MediationAdInfo&) {
            // Only announces the completed watch. The location stays, because Hidden or
            // DisplayFailed takes care of forgetting it.
            auto& r = self(a);
            RaiseLazySignal(r._onWatchCompleted, r._watchingVideo.value_or(""));
        });
    c.Hidden = OnMain<std::string, MediationAdInfo>([self](auto& a, const std::string&, const MediationAdInfo&) {
        auto& r = self(a);
        // Comes first for two reasons: the signal still needs the location, and Load() refuses
        // while the video counts as visible. The next load starts at once and does not wait for
        // ForgetWatched.
        r.SetIsVisible(false);
        r.StartCoroutine(ForgetWatched(r.template SharedAs<Self>()));
        RaiseLazySignal(r._onLoadedChange, r.IsLoaded(std::nullopt));
        if (r.m_AutoLoad)
            r.Load(std::nullopt);
    });
    c.DisplayFailed = OnMain<std::string, MediationError, MediationAdInfo>(
        [self](auto& a, const std::string&, const MediationError& error, const MediationAdInfo& info) {
            auto& r = self(a);
            // Copied up front, so the warning and the failure signal name the same place whatever
            // listeners do in between.
            const std::string location = r._watchingVideo.value_or("");
            MaxWarning(fmt::format("[{0}] RewVideo '{1}' On Error {2}: {3} AdInfo:\n{4}", "ApplovinMaxRewardedVideoAds",
                                   location, error.Code, error.Message, PrintAdInfo(info)));
            RaiseLazySignal(r._onFailedToDisplay, location, std::make_shared<ApplovinMaxAdInfo>(info));
            // The visibility signal goes out before the reset so that it still carries the
            // location. The reset then happens without ForgetWatched's delay, and the next show is
            // not held back by the failed one.
            r.SetIsVisible(false);
            r._watchingVideo.reset();
            if (r.m_AutoLoad)
                r.Load(std::nullopt);
        });
    c.RevenuePaid =
        OnMain<std::string, MediationAdInfo>([self](auto& a, const std::string&, const MediationAdInfo& info) {
            RaiseLazySignal(self(a)._onRevenuePayed, std::make_shared<ApplovinMaxAdInfo>(info));
        });
    return c;
}

// ---- interstitial and app open ----

Engine::Signal<bool>& ApplovinMaxOneShotAds::OnLoadedChangeSignal() { return LazySignal(_onLoadedChange); }
Engine::Signal<bool>& ApplovinMaxOneShotAds::OnVisibleChangeSignal() { return LazySignal(_onVisibleChange); }
Engine::Signal<AdInfoPtr>& ApplovinMaxOneShotAds::OnFailedToDisplaySignal() { return LazySignal(_onFailedToDisplay); }
Engine::Signal<AdInfoPtr>& ApplovinMaxOneShotAds::OnRevenuePayedSignal() { return LazySignal(_onRevenuePayed); }

void ApplovinMaxOneShotAds::DropSignals()
{
    DropLazySignal(_onLoadedChange);
    DropLazySignal(_onVisibleChange);
    DropLazySignal(_onFailedToDisplay);
    DropLazySignal(_onRevenuePayed);
}

void ApplovinMaxOneShotAds::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ApplovinMaxFullScreenAds::ReadFields(fields, context);
    context.Read(fields, "_ReloadProtection", m_ReloadProtection);
}

bool ApplovinMaxOneShotAds::LoadedOneShot() const { return SdkReady(); }

// The flag can change without a signal, which lets the interstitial and app open adverts differ in
// when listeners are told.
void ApplovinMaxOneShotAds::SetVisible(bool visible, bool raise)
{
    _isVisible = visible;
    if (raise)
        RaiseLazySignal(_onVisibleChange, visible);
}

// Turns a request away while a load is running, an advert is ready or one is on screen; only the
// first case is silent. Callers that want a follow-up load must clear the loading and visible
// flags first.
void ApplovinMaxOneShotAds::LoadOneShot()
{
    if (IsLoading())
        return;
    if (LoadedOneShot())
    {
        MaxWarning(_interstitial ? "[ApplovinMaxInterstitialAds] Interstitial already loaded"
                                 : "[ApplovinMaxAppOpenAds].Load() AppOpenAd already loaded");
        return;
    }
    if (_isVisible)
    {
        MaxWarning(_interstitial ? "[ApplovinMaxInterstitialAds].Load() Interstitial is now being shown"
                                 : "[ApplovinMaxAppOpenAds].Load() AppOpenAd is now being shown");
        return;
    }
    RequestLoad();
    // The Loaded and LoadFailed handlers clear this again.
    _loadingAd = true;
}

bool ApplovinMaxOneShotAds::ShowOneShot()
{
    if (LoadedOneShot())
    {
        Engine::MediationSdk::Current().ShowAd(_kind, ADUnitId);
        // Marked visible at once, without waiting for the Displayed callback, so a load in between
        // is refused. Only the interstitial raises the signal here, and its listeners hear true
        // again when Displayed arrives; app open listeners hear it from Displayed alone.
        SetVisible(true, _interstitial);
        return true;
    }
    // Only the interstitial lets the failed-show switch hold back this load.
    if (!IsLoading() && m_AutoLoad && (!_interstitial || m_TryLoadOnFailedShowRequest))
        LoadOneShot();
    return false;
}

MediationAdCallbacks ApplovinMaxOneShotAds::Handlers()
{
    using Self = ApplovinMaxOneShotAds;
    auto self = [](ApplovinMaxFullScreenAds& a) -> Self& { return static_cast<Self&>(a); };
    MediationAdCallbacks c;
    c.Loaded = OnMain<std::string, MediationAdInfo>([self](auto& a, const std::string&, const MediationAdInfo& info) {
        auto& o = self(a);
        // Kept for the interstitial, whose TryGetCurrentAdInfo hands it out.
        if (o._interstitial)
            o._loadedAdInfo = std::make_shared<ApplovinMaxAdInfo>(info);
        // Cleared before the signal, so listeners do not find the advert still marked as loading.
        o._loadingAd = false;
        RaiseLazySignal(o._onLoadedChange, o.LoadedOneShot());
        o.ResetRetry();
    });
    c.LoadFailed =
        OnMain<std::string, MediationError>([self](auto& a, const std::string&, const MediationError& error) {
            auto& o = self(a);
            // Cleared before the retry is scheduled, since a flag left set would stand in the way
            // of the delayed load.
            o._loadingAd = false;
            o.OnLoadFailedRetry(o._interstitial ? "Interstitial" : "AppOpenAd", error, o.m_TryLoadOnFailedShowRequest);
        });
    c.Displayed = OnMain<std::string, MediationAdInfo>(
        [self](auto& a, const std::string&, const MediationAdInfo&) { self(a).SetVisible(true, true); });
    c.Hidden = OnMain<std::string, MediationAdInfo>([self](auto& a, const std::string&, const MediationAdInfo&) {
        auto& o = self(a);
        // Has to precede LoadAd(), because LoadOneShot() turns requests away while the advert is
        // visible.
        o.SetVisible(false, true);
        RaiseLazySignal(o._onLoadedChange, o.LoadedOneShot());
        if (o.m_AutoLoad)
            o.LoadAd();
    });
    c.DisplayFailed = OnMain<std::string, MediationError, MediationAdInfo>(
        [self](auto& a, const std::string&, const MediationError& error, const MediationAdInfo& info) {
            auto& o = self(a);
            std::string builder;
            const std::string printed = ApplovinMaxAdInfo(info).PrintInfo("\n", builder);
            MaxWarning(o._interstitial ? fmt::format("[{0}] Interstitial Ad Show Failed {1}: {2} AdInfo:\n{3}",
                                                     "ApplovinMaxInterstitialAds", error.Code, error.Message, printed)
                                       : fmt::format("[{0}] AppOpenAd Ad Show Failed {1}: {2} AdInfo:\n{3}",
                                                     "ApplovinMaxAppOpenAds", error.Code, error.Message, printed));
            // Mirrors ShowOneShot(): the interstitial announced true there and now takes it back,
            // while the app open advert announced nothing at that point and only its flag is
            // cleared.
            o.SetVisible(false, o._interstitial);
            RaiseLazySignal(o._onFailedToDisplay, std::make_shared<ApplovinMaxAdInfo>(info));
            if (o.m_AutoLoad)
                o.LoadAd();
        });
    c.RevenuePaid =
        OnMain<std::string, MediationAdInfo>([self](auto& a, const std::string&, const MediationAdInfo& info) {
            RaiseLazySignal(self(a)._onRevenuePayed, std::make_shared<ApplovinMaxAdInfo>(info));
        });
    return c;
}

ApplovinMaxInterstitialAds::ApplovinMaxInterstitialAds()
    : ApplovinMaxOneShotAds(Engine::MediationAdKind::Interstitial, "ApplovinMaxInterstitialAds", true)
{
}

// Reads whole seconds and converts them, so 5 becomes 5.0f. If the read reports failure,
// m_InitDelay keeps its value.
void ApplovinMaxInterstitialAds::ReadInitDelay(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    if (int32_t seconds = 0; context.Read(fields, "_InitDelay", seconds))
        m_InitDelay = static_cast<float>(seconds);
}

// Throws std::logic_error whenever it is called, so callers have to load and show in separate
// steps.
void ApplovinMaxInterstitialAds::LoadAndShow(const AdTag&)
{
    throw std::logic_error("ApplovinMaxInterstitialAds.LoadAndShow is not implemented");
}

bool ApplovinMaxInterstitialAds::TryGetCurrentAdInfo(AdInfoPtr& adInfo, const AdTag&)
{
    const bool loaded = LoadedOneShot();
    adInfo = loaded ? _loadedAdInfo : nullptr;
    return loaded;
}

ApplovinMaxAppOpenAds::ApplovinMaxAppOpenAds()
    : ApplovinMaxOneShotAds(Engine::MediationAdKind::AppOpen, "ApplovinMaxAppOpenAds", false)
{
}

void ApplovinMaxAppOpenAds::LoadAndShow(const AdTag&)
{
    throw std::logic_error("ApplovinMaxAppOpenAds.LoadAndShow is not implemented");
}

// ---- the network ----

std::optional<std::string> ApplovinMaxAdverts::CustomUserID() const
{
    // No user id asset gives no value, which Initialize() treats like an empty id: neither is sent
    // to the SDK.
    if (!m_CustomUserID)
        return std::nullopt;
    return m_CustomUserID->GetValue();
}

bool ApplovinMaxAdverts::IsVideoMuted() const { return Engine::MediationSdk::Current().IsMuted(); }

void ApplovinMaxAdverts::SetIsVideoMuted(bool muted)
{
    if (!IsInitialized)
        Engine::Logger::Write(Engine::LogLevel::Error,
                              "[ApplovinMaxAdverts] IsVideoMuted can be set only after initialization");
    Engine::MediationSdk::Current().SetMuted(muted);
}

// Finishes once the network is initialised or the component is gone, checking once per frame. With
// m_InitializeOnLoad off it starts nothing itself and depends on another caller of Initialize(),
// such as the consent component below.
Engine::Task<> ApplovinMaxAdverts::Load(Vesk::Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    if (m_InitializeOnLoad)
        Initialize();
    std::weak_ptr<ApplovinMaxAdverts> self = SharedAs<ApplovinMaxAdverts>();
    float waited = 0.0f;
    bool warned = false;
    while (true)
    {
        {
            // The strong pointer lives only in this inner block, so it is released before the
            // coroutine suspends and does not keep the component alive between frames.
            const auto alive = self.lock();
            if (!alive || !alive->IsAlive() || alive->IsInitialized)
                break;
        }
        // Nobody may ever start the network: the start keeps waiting, but says why.
        waited += Engine::Time::unscaledDeltaTime();
        // Counts unscaled time, so a paused or slowed game still reaches the limit, and the flag
        // limits the message to one per load.
        if (!warned && waited >= StartWarningSeconds)
        {
            warned = true;
            Engine::Logger::Write(Engine::LogLevel::Error,
                                  "[ApplovinMaxAdverts] The network is not initialised yet; the advert start waits");
        }
        Engine::Task<> nextFrame = Engine::Tasks::NextFrame();
        co_await nextFrame;
    }
}

// Key, user id and subscription are all in place before InitializeSdk(), so the ready event cannot
// come before its handler. A repeated call replaces the earlier subscription instead of adding a
// second.
void ApplovinMaxAdverts::Initialize()
{
    auto& sdk = Engine::MediationSdk::Current();
    if (_initializedSubscription != 0)
        sdk.Unsubscribe(_initializedSubscription);
    std::weak_ptr<ApplovinMaxAdverts> self = SharedAs<ApplovinMaxAdverts>();
    _initializedSubscription = sdk.SubscribeInitialized([self] {
        // The weak pointer is checked inside the posted call rather than when the SDK reports,
        // because the component may be destroyed between the two.
        Vesk::Core::GlobalManager::AGame::CallOnMainThread([self] {
            if (auto alive = self.lock(); alive && alive->IsAlive())
                alive->InitializeAds();
        });
    });
    sdk.SetSdkKey(m_SDKKey);
    if (const auto userId = CustomUserID(); userId && !userId->empty())
        sdk.SetUserId(*userId);
    sdk.InitializeSdk();
}

void ApplovinMaxAdverts::InitializeAds()
{
    // Every adapter of this network on the object starts, enabled or not.
    if (auto part = GetComponent<ApplovinMaxAppOpenAds>())
        part->Initialize();
    if (auto part = GetComponent<ApplovinMaxBannerAds>())
        part->Initialize();
    if (auto part = GetComponent<ApplovinMaxInterstitialAds>())
        part->Initialize();
    if (auto part = GetComponent<ApplovinMaxRewardedVideoAds>())
        part->Initialize();
    // Set after the parts have been told to start, since it ends the wait in Load(), and before
    // the signal, so listeners already see the network as initialised. A part with a start delay
    // may still be waiting at this point.
    IsInitialized = true;
    OnInitialized.Dispatch();
}

void ApplovinMaxAdverts::SetCreativeDebuggerEnabled(bool enabled)
{
    Engine::MediationSdk::Current().SetCreativeDebuggerEnabled(enabled);
}
void ApplovinMaxAdverts::ShowMediationDebugger() { Engine::MediationSdk::Current().ShowMediationDebugger(); }
void ApplovinMaxAdverts::ShowCreativeDebugger() { Engine::MediationSdk::Current().ShowCreativeDebugger(); }
void ApplovinMaxAdverts::SetConsent(bool consent) { Engine::MediationSdk::Current().SetHasUserConsent(consent); }
void ApplovinMaxAdverts::ShowCmpFlow()
{
    // The completion callback is empty, so callers learn nothing about the outcome of the flow.
    Engine::MediationSdk::Current().ShowCmpForExistingUser([] {});
}

void ApplovinMaxAdverts::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AAdverts::ReadFields(fields, context);
    context.Read(fields, "_SDKKey", m_SDKKey);
    context.Read(fields, "_InitializeOnLoad", m_InitializeOnLoad);
    context.ReadReference(fields, "_CustomUserID", m_CustomUserID);
}

void ApplovinMaxAdverts::OnDestroy()
{
    if (_initializedSubscription != 0)
        Engine::MediationSdk::Current().Unsubscribe(_initializedSubscription);
    _initializedSubscription = 0;
    AAdverts::OnDestroy();
}

// Names the consent manager because Awake() asks it for the player's choice.
Engine::Seq<std::type_index> ApplovinMaxInitializeWithConsent::GetDependencies()
{
    return Engine::Seq<std::type_index>::FromVector({std::type_index(typeid(Vesk::Consent::ConsentManager))});
}

// The choice is passed on here and the network is started in Start(), so on this path the SDK has
// the consent before it is initialised.
void ApplovinMaxInitializeWithConsent::Awake()
{
    if (auto network = GetComponent<ApplovinMaxAdverts>())
        network->SetConsent(Vesk::Consent::ConsentManager::PersonalizedAdsConsentReceived());
}

void ApplovinMaxInitializeWithConsent::Start()
{
    // A network that started inside its own load may still wait for the SDK: never start it twice.
    if (auto network = GetComponent<ApplovinMaxAdverts>();
        network && !network->IsInitialized && !network->InitializationStarted())
        network->Initialize();
}

} // namespace Vesk::Adverts::ApplovinMaxAds
