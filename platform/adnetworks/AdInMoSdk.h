#pragma once

// The in-game advertising SDK: placements in the game's scenery whose image it replaces with advert creatives, and
// short audio adverts. Its manager object comes from a template the game instantiates; the SDK calls the game back
// to pause and resume it and to sell products, on the main thread.

#include <functional>
#include <string>

#include "platform/scene/MonoBehaviour.h"

namespace Engine
{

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

/// The SDK's placement component: the key of its placement at the SDK.
class AdInMoPlacement : public MonoBehaviour
{
public:
    std::string placementKey;
};

} // namespace Engine
