/*
 * Keeps one mediation banner in step with what the game asks for. Initialize must run first,
 * because it picks the ad unit, subscribes the SDK callbacks and creates the banner that the other
 * methods address by that unit. Two flags carry most of the state: show and hide requests set the
 * wanted flag, while SDK callbacks report whether a banner is loaded. Since the two can change in
 * either order, the load and click handlers compare them again and hide a banner nobody wants.
 */
#include "adverts/networks/ApplovinMaxBannerAds.h"

#include <fmt/format.h>

#include "adverts/networks/ApplovinMaxAds.h"
#include "adverts/networks/ApplovinMaxCallbacks.h"
#include "adverts/networks/LazySignals.h"
#include "core/logging/Debug.h"
#include "data/globaldata/GlobalData.h"
#include "data/values/ValueJson.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/render/Screen.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::Adverts::ApplovinMaxAds
{

using Engine::MediationAdCallbacks;
using Engine::MediationAdInfo;
using Engine::MediationBannerPosition;
using Engine::MediationError;

Engine::MediationBannerPosition ApplovinMaxBannerAds::ToAMaxPosition(BannerPosition bannerPosition)
{
    // Every enumerator is listed and there is no default, so only a number outside the enum, such
    // as one cast from bad data, reaches the throw.
    switch (bannerPosition)
    {
    case BannerPosition::Top:
        return MediationBannerPosition::TopCenter;
    case BannerPosition::None:
    case BannerPosition::All:
    case BannerPosition::Bottom:
    case BannerPosition::TopLeft:
    case BannerPosition::TopRight:
    case BannerPosition::BottomLeft:
    case BannerPosition::BottomRight:
    case BannerPosition::Center:
        return MediationBannerPosition::BottomCenter;
    }
    throw Engine::ArgumentOutOfRangeException(
        fmt::format("Unknown banner position {}", static_cast<int>(bannerPosition)), "bannerPosition");
}

void ApplovinMaxBannerAds::Initialize()
{
    Engine::Ptr<ApplovinMaxGlobalData> data;
    // Global data wins; the identifier stored on the component is used only when the lookup fails
    // or yields null.
    ADUnitId = Vesk::Data::GlobalData::TryGet(data) && data ? data->Android().BannerAds() : m_AndroidIdObsolete;
    auto& sdk = Engine::MediationSdk::Current();
    // A repeated call drops the earlier subscription first, otherwise each SDK event would be
    // handled twice.
    if (_subscription != 0)
        sdk.Unsubscribe(_subscription);
    _subscription = sdk.Subscribe(Engine::MediationAdKind::Banner, Handlers());
    // Remembered so that Preload can tell whether a later request really moves the banner.
    _currentInternalPosition = ToAMaxPosition(m_DefaultBannerPosition);
    sdk.CreateBanner(ADUnitId, _currentInternalPosition);
    if (!m_AdaptiveBanners)
        sdk.SetBannerExtraParameter(ADUnitId, "adaptive_banner", "false");
    if (!m_AutoRefresh)
        sdk.StopBannerAutoRefresh(ADUnitId);
    sdk.SetBannerBackgroundColor(ADUnitId, m_BackgroundColor);
}

void ApplovinMaxBannerAds::Preload(BannerPosition position, BannerSize size)
{
    // Compares mapped positions, not requested ones: after a Bottom default, Center also maps to
    // BottomCenter and moves nothing, while Top does. The move happens even if Load then declines.
    if (const auto mapped = ToAMaxPosition(position); mapped != _currentInternalPosition)
    {
        Engine::MediationSdk::Current().UpdateBannerPosition(ADUnitId, mapped);
        _currentInternalPosition = mapped;
    }
    Load(position, size);
}

bool ApplovinMaxBannerAds::Load(BannerPosition, BannerSize)
{
    if (_isLoading || _isLoaded)
        return false;
    _isLoaded = false;
    // Stays set until the Loaded or LoadFailed handler clears it, which keeps a second request
    // from overlapping this one.
    _isLoading = true;
    auto& sdk = Engine::MediationSdk::Current();
    sdk.StopBannerAutoRefresh(ADUnitId);
    sdk.LoadAd(Engine::MediationAdKind::Banner, ADUnitId);
    return true;
}

bool ApplovinMaxBannerAds::ShowIfReady(BannerPosition, BannerSize)
{
    if (_isSetToVisible)
        return true;
    // Recorded even with nothing loaded: the Loaded handler then finds the banner wanted and
    // leaves it up. The true result therefore means the request was accepted, not that a banner is
    // on screen.
    SetIsSetToVisible(true);
    if (_isLoaded)
        Engine::MediationSdk::Current().ShowBanner(ADUnitId);
    return true;
}

void ApplovinMaxBannerAds::Hide(BannerPosition)
{
    SetIsSetToVisible(false);
    if (_isLoaded)
        Engine::MediationSdk::Current().HideBanner(ADUnitId);
}

void ApplovinMaxBannerAds::DestroyBanner()
{
    if (_isLoaded)
        Engine::MediationSdk::Current().DestroyBanner(ADUnitId);
    SetIsSetToVisible(false);
    _isLoaded = false;
}

bool ApplovinMaxBannerAds::IsLoaded(BannerPosition, BannerSize) { return _isLoaded; }

void ApplovinMaxBannerAds::SetIsSetToVisible(bool visible)
{
    if (_isSetToVisible == visible)
        return;
    // Stored before raising, so a listener that reads the flag sees the new value and one that
    // sets the same value again returns early.
    _isSetToVisible = visible;
    RaiseLazySignal(_onSetToVisibleChangeSignal, visible);
}

Engine::Signal<bool>& ApplovinMaxBannerAds::OnSetToVisibleChangeSignal()
{
    return LazySignal(_onSetToVisibleChangeSignal);
}

// Acts on the SDK alone and leaves m_AutoRefresh as it is; a later Load that goes ahead stops the
// refresh again.
void ApplovinMaxBannerAds::SetAutoRefresh(bool enabled)
{
    auto& sdk = Engine::MediationSdk::Current();
    if (enabled)
        sdk.StartBannerAutoRefresh(ADUnitId);
    else
        sdk.StopBannerAutoRefresh(ADUnitId);
}

float ApplovinMaxBannerAds::GetBannerHeight() const
{
    return Engine::MediationSdk::Current().GetAdaptiveBannerHeight(static_cast<float>(Engine::Screen::width()));
}

void ApplovinMaxBannerAds::HideIfUnwanted()
{
    if (!_isSetToVisible)
        Engine::MediationSdk::Current().HideBanner(ADUnitId);
}

// Started after every reported load. The weak pointer keeps the wait from prolonging the banner's
// life, and the wanted flag is read only at the end, so a ShowIfReady during the five frames
// leaves the banner up.
Engine::IEnumerator ApplovinMaxBannerAds::HideAfterFirstLoad(std::weak_ptr<ApplovinMaxBannerAds> self)
{
    // The SDK may still put the new banner up a few frames after it reported the load.
    for (int frame = 0; frame < FIRST_LOAD_HIDE_DELAY_FRAMES; ++frame)
        co_yield nullptr;
    if (auto alive = self.lock(); alive && alive->IsAlive())
        alive->HideIfUnwanted();
}

MediationAdCallbacks ApplovinMaxBannerAds::Handlers()
{
    using Self = ApplovinMaxBannerAds;
    // Weak, so the handlers held by the SDK do not own the component.
    const std::weak_ptr<Self> self = SharedAs<Self>();
    MediationAdCallbacks c;
    c.Loaded =
        OnMainThread<std::string, MediationAdInfo>(self, [](Self& banner, const std::string&, const MediationAdInfo&) {
            banner._isLoading = false;
            banner._isLoaded = true;
            banner.HideIfUnwanted();
            banner.StartCoroutine(HideAfterFirstLoad(banner.SharedAs<Self>()));
        });
    c.LoadFailed = OnMainThread<std::string, MediationError>(
        self, [](Self& banner, const std::string&, const MediationError& error) {
            VDEBUG_LOG_WARNING(fmt::format("[{0}] FailedToReceiveAd {1} event received with message: {2}",
                                           "ApplovinMaxBannerAds", error.Code, error.Message));
            // Clearing both flags lets the next Load through; no retry is scheduled here.
            banner._isLoading = false;
            banner._isLoaded = false;
        });
    c.Clicked = OnMainThread<std::string, MediationAdInfo>(
        self, [](Self& banner, const std::string&, const MediationAdInfo&) { banner.HideIfUnwanted(); });
    // Revenue, expansion and collapse need nothing of the banner; they are heard so the subscription is complete.
    c.RevenuePaid = [](const std::string&, const MediationAdInfo&) {};
    c.Expanded = [](const std::string&, const MediationAdInfo&) {};
    c.Collapsed = [](const std::string&, const MediationAdInfo&) {};
    return c;
}

void ApplovinMaxBannerAds::OnDestroy()
{
    if (_subscription != 0)
        Engine::MediationSdk::Current().Unsubscribe(_subscription);
    // Zero means no subscription, so a repeated call does not unsubscribe twice.
    _subscription = 0;
    MonoBehaviour::OnDestroy();
}

void ApplovinMaxBannerAds::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Initialize applies the banner settings to the SDK, so they must be read before it runs.
    context.Read(fields, "_AdaptiveBanners", m_AdaptiveBanners);
    context.Read(fields, "_AutoRefresh", m_AutoRefresh);
    context.Read(fields, "_DefaultBannerPosition", m_DefaultBannerPosition);
    Vesk::Utils::ReadAssetValue(fields, "_BackgroundColor", m_BackgroundColor, context);
    context.Read(fields, "_AndroidIdObsolete", m_AndroidIdObsolete);
    context.Read(fields, "_IosIdObsolete", m_IosIdObsolete);
}

} // namespace Vesk::Adverts::ApplovinMaxAds
