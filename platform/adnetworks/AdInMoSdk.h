#pragma once

// The in-game advertising SDK: placements in the game's scenery whose image it replaces with advert creatives, and
// short audio adverts. Its manager object comes from a template the game instantiates; the SDK calls the game back
// to pause and resume it and to sell products, on the main thread.

#include <functional>
#include <string>

#include "platform/scene/MonoBehaviour.h"

namespace Engine
{

class Camera;
class TypeRegistry;

/// Registers the SDK's types, with the members it keeps non-public.
void RegisterAdInMoTypes(TypeRegistry& registry);

/// The SDK's manager object. Headless it is ready at once and keeps no purchase report.
class AdInMoManager : public MonoBehaviour
{
public:
    using Callback = std::function<void()>;
    using PurchaseCallback = std::function<void(const std::string& productId)>;

    void SetAppVersion(std::string version) { _appVersion = std::move(version); }
    const std::string& AppVersion() const { return _appVersion; }
    virtual bool IsReady() const { return true; }

    void SetPauseGameCallback(Callback callback) { _pauseGame = std::move(callback); }
    void SetResumeGameCallback(Callback callback) { _resumeGame = std::move(callback); }
    /// The SDK asks the game to sell a product through it.
    void SetInAppPurchaseCallback(PurchaseCallback callback) { _inAppPurchase = std::move(callback); }
    bool HasInAppPurchaseCallback() const { return static_cast<bool>(_inAppPurchase); }

    virtual void ReportPurchaseSuccess(const std::string& productId, const std::string& currencyCode, float price,
                                       const std::string& transactionId);
    virtual void ReportPurchaseFailure(const std::string& productId, const std::string& currencyCode, float price,
                                       const std::string& reason);

protected:
    std::string _appVersion;
    Callback _pauseGame, _resumeGame;
    PurchaseCallback _inAppPurchase;
};

/// The SDK's audio adverts: switched on once for the whole SDK, with one started and one finished callback.
class AdInMoAudioAds
{
public:
    static void Enable();
    static bool Enabled();
    /// Empty callbacks clear them.
    static void SetCallbacks(std::function<void()> started, std::function<void()> finished);
    static bool HasCallbacks();
    /// An audio advert starts or finishes: the callbacks hear of it.
    static void RaiseStarted();
    static void RaiseFinished();
    /// Back to off without callbacks.
    static void Reset();
};

/// What the SDK knows of one placement at its end, by placement key.
struct AdInMoPlacementRecord
{
    std::string placementKey;
    bool clickable = false;
};

/// The SDK's table of placement records.
class AdInMoPlacementRecords
{
public:
    /// The record of that key, made when there is none.
    static AdInMoPlacementRecord& Add(const std::string& placementKey);
    /// The record of that key, or null.
    static AdInMoPlacementRecord* Find(const std::string& placementKey);
    /// Forgets every record.
    static void Reset();
};

/// An advert creative, with the link a click opens.
struct AdInMoCreative
{
    std::string clickURL;
};

/// How an image renderer shows its creative: the link a click opens and the creative record.
struct AdInMoImageConfig
{
    std::string clickURL;
    AdInMoCreative creative;
};

/// The SDK's renderer of a placement's creative. Its clickable flag and link are the SDK's own (not public).
class AdInMoRenderer : public Object
{
protected:
    bool _isClickable = false;
    std::string _clickURL;

    friend void RegisterAdInMoTypes(TypeRegistry& registry);
};

/// The renderer of image creatives: its configuration, and (not public) its set-up of a creative and of the
/// texture of a placement, which it records.
class AdInMoImageRenderer : public AdInMoRenderer
{
public:
    AdInMoImageConfig imageConfig;

    /// The creative of the last creative set-up; the key of the last texture set-up ("" before one).
    const AdInMoCreative& setUpCreative() const { return _setUpCreative; }
    const std::string& texturedPlacementKey() const { return _texturedPlacementKey; }

protected:
    void SetupCreative(const AdInMoCreative& creative) { _setUpCreative = creative; }
    void SetupTexture(const AdInMoPlacementRecord& placement) { _texturedPlacementKey = placement.placementKey; }

private:
    AdInMoCreative _setUpCreative;
    std::string _texturedPlacementKey;

    friend void RegisterAdInMoTypes(TypeRegistry& registry);
};

/// The border the SDK draws around a clickable placement.
enum class AdInMoRenderBorderType
{
    GlowShrink = 0,
    Glow = 1,
    None = 2,
};

/// How that border cycles.
enum class AdInMoRenderBorderCycleMode
{
    Pulse = 0,
    Constant = 1,
};

/// How a placement answers a click.
enum class AdInMoPlacementClickResponseType
{
    None = 0,
    Pulse = 1,
    QuickeningPulse = 2,
};

/// What counts as a click on a placement.
enum class AdInMoPlacementClickMechanic
{
    Tap = 0,
    Hold = 1,
};

/// What shows the clicked advert.
enum class AdInMoClickHandler
{
    Overlay = 0,
    Browser = 1,
};

/// The SDK's placement component: the key of its placement at the SDK, its click settings, its renderer and (not
/// public) the camera it is seen through.
class AdInMoPlacement : public MonoBehaviour
{
public:
    std::string placementKey;
    AdInMoRenderBorderType renderBorderType = AdInMoRenderBorderType::None;
    AdInMoRenderBorderCycleMode renderBorderCycleMode = AdInMoRenderBorderCycleMode::Constant;
    AdInMoPlacementClickResponseType placementClickResponseType = AdInMoPlacementClickResponseType::None;
    AdInMoPlacementClickMechanic placementClickMechanic = AdInMoPlacementClickMechanic::Tap;
    AdInMoClickHandler clickHandler = AdInMoClickHandler::Browser;
    bool usesMagnifier = false;

    /// The renderer of its creatives; null until the SDK makes one.
    const Ptr<AdInMoRenderer>& renderer() const { return _renderer; }
    void SetRenderer(Ptr<AdInMoRenderer> renderer) { _renderer = std::move(renderer); }
    /// The camera the SDK sees the placement through (set by the scene).
    void SetCamera(Ptr<Camera> camera) { _camera = std::move(camera); }

protected:
    Ptr<Camera> GetCurrentCamera() const { return _camera; }

private:
    Ptr<AdInMoRenderer> _renderer;
    Ptr<Camera> _camera;

    friend void RegisterAdInMoTypes(TypeRegistry& registry);
};

} // namespace Engine
