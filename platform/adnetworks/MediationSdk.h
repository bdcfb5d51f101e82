#pragma once

// The mediation SDK: one service in front of many advert networks. Its adverts are requested per kind and ad
// unit, and it reports each step through callbacks that several subscribers may hear (the advert adapters and the
// analytics integration, which listens for paid revenue). It may call back on any thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/math/Color.h"

namespace Engine
{

/// The kinds of advert the mediation SDK serves.
enum class MediationAdKind
{
    Rewarded,
    Interstitial,
    AppOpen,
    Banner,
    /// Medium rectangles: the analytics hear their revenue; nothing in the game shows one.
    Mrec,
};

/// The nine places the SDK can put a banner.
enum class MediationBannerPosition
{
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// What the SDK reports about one advert.
struct MediationAdInfo
{
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string CreativeIdentifier;
    double Revenue = 0.0;
    std::string RevenuePrecision;
    std::string DspName;
    /// The placement the advert was shown for; none when it was shown without one (an empty one is a placement).
    std::optional<std::string> Placement;
};

/// An error of a load or a display: the code's name and the message.
struct MediationError
{
    std::string Code;
    std::string Message;
};

/// The reward of a rewarded advert.
struct MediationReward
{
    std::string Label;
    int Amount = 0;
};

/// The callbacks of one kind; any may be left empty.
struct MediationAdCallbacks
{
    std::function<void(const std::string&, const MediationAdInfo&)> Loaded;
    std::function<void(const std::string&, const MediationError&)> LoadFailed;
    std::function<void(const std::string&, const MediationAdInfo&)> Displayed;
    std::function<void(const std::string&, const MediationAdInfo&)> Clicked;
    std::function<void(const std::string&, const MediationAdInfo&)> Hidden;
    std::function<void(const std::string&, const MediationError&, const MediationAdInfo&)> DisplayFailed;
    std::function<void(const std::string&, const MediationAdInfo&)> RevenuePaid;
    std::function<void(const std::string&, const MediationReward&, const MediationAdInfo&)> RewardReceived;
    /// Banners only: the banner opened to full screen, and closed again.
    std::function<void(const std::string&, const MediationAdInfo&)> Expanded;
    std::function<void(const std::string&, const MediationAdInfo&)> Collapsed;
};

/// A subscription; 0 is none.
using MediationSubscription = std::uint64_t;

/// The operations of the mediation SDK.
class IMediationSdk
{
public:
    virtual ~IMediationSdk() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    /// Starts initialisation; every initialisation subscriber hears once it is done.
    virtual void InitializeSdk() = 0;
    virtual MediationSubscription SubscribeInitialized(std::function<void()> callback) = 0;

    virtual MediationSubscription Subscribe(MediationAdKind kind, MediationAdCallbacks callbacks) = 0;
    /// Ends a subscription of either sort; an unknown one is ignored.
    virtual void Unsubscribe(MediationSubscription subscription) = 0;

    /// A banner loads through the `Banner` kind once it was created; the others have no creation.
    virtual void LoadAd(MediationAdKind kind, const std::string& adUnitId) = 0;
    virtual bool IsAdReady(MediationAdKind kind, const std::string& adUnitId) = 0;
    virtual void ShowAd(MediationAdKind kind, const std::string& adUnitId) = 0;

    /// A banner shows by itself once loaded, unless it was hidden since its last show.
    virtual void CreateBanner(const std::string& adUnitId, MediationBannerPosition position) = 0;
    virtual void UpdateBannerPosition(const std::string& adUnitId, MediationBannerPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void StartBannerAutoRefresh(const std::string& adUnitId) = 0;
    virtual void StopBannerAutoRefresh(const std::string& adUnitId) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    /// The height of an adaptive banner as wide as `width`.
    virtual float GetAdaptiveBannerHeight(float width) = 0;

    virtual bool IsMuted() = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual void ShowCreativeDebugger() = 0;
    /// Shows the consent flow to an existing user; `completion` runs once it is closed.
    virtual void ShowCmpForExistingUser(std::function<void()> completion) = 0;
};

/// The SDK in use: headless, one that initialises at once and never fills a load; tests put a scripted one in its
/// place.
class MediationSdk
{
public:
    static IMediationSdk& Current();
    /// Puts `sdk` in use; none goes back to the headless one.
    static void SetCurrent(std::shared_ptr<IMediationSdk> sdk);
};

} // namespace Engine
