#pragma once

// The offer-wall SDK: it connects with an application key, keeps the player's privacy settings, tracks purchases and
// serves placements by name. Its events may come on any thread; they reach every subscriber.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine
{

/// The events of the SDK; any may be left empty.
struct OfferWallSdkEvents
{
    std::function<void()> ConnectSucceeded;
    std::function<void(int code, const std::string& message)> ConnectFailed;
    std::function<void(int code, const std::string& message)> ConnectWarning;
    std::function<void()> SetUserIdSucceeded;
    std::function<void(int code, const std::string& message)> SetUserIdFailed;

    std::function<void(const std::string& placement)> RequestSucceeded;
    std::function<void(const std::string& placement, const std::string& error)> RequestFailed;
    std::function<void(const std::string& placement)> ContentReady;
    std::function<void(const std::string& placement)> ContentShown;
    std::function<void(const std::string& placement)> ContentDismissed;

    std::function<void(const std::string& currencyName, std::int64_t balance)> BalanceReceived;
    std::function<void(const std::string& error)> BalanceFailed;
    std::function<void(const std::string& currencyName, std::int64_t amount)> CurrencyEarned;
};

/// A subscription to the SDK's events; 0 is none.
using OfferWallSdkSubscription = std::uint64_t;

/// One placement of the SDK, made by name.
class IOfferWallPlacement
{
public:
    virtual ~IOfferWallPlacement() = default;

    virtual const std::string& Name() const = 0;
    virtual void RequestContent() = 0;
    virtual bool IsContentReady() = 0;
    virtual void ShowContent() = 0;
};

/// The operations of the SDK.
class IOfferWallSdk
{
public:
    virtual ~IOfferWallSdk() = default;

    /// Connects; with `userId` the user id travels as a connect option.
    virtual void Connect(const std::string& appKey, const std::optional<std::string>& userId) = 0;
    virtual bool IsConnected() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void OptOutAdvertisingId(bool optOut) = 0;
    virtual void SetUserConsent(bool consent) = 0;
    virtual void SetSubjectToGdpr(bool subject) = 0;
    virtual void SetBelowConsentAge(bool below) = 0;
    virtual void TrackPurchase(const std::string& isoCurrencyCode, double price) = 0;
    virtual std::shared_ptr<IOfferWallPlacement> CreatePlacement(const std::string& name) = 0;
    /// Answers with `BalanceReceived` or `BalanceFailed`.
    virtual void RequestBalance() = 0;

    virtual OfferWallSdkSubscription Subscribe(OfferWallSdkEvents events) = 0;
    /// An unknown subscription is ignored.
    virtual void Unsubscribe(OfferWallSdkSubscription subscription) = 0;
};

/// The SDK in use: headless, one that never connects, whose placements never get content and whose balance request
/// never answers; tests put a scripted one in its place.
class OfferWallSdk
{
public:
    static IOfferWallSdk& Current();
    /// Puts `sdk` in use; none goes back to the headless one.
    static void SetCurrent(std::shared_ptr<IOfferWallSdk> sdk);
};

} // namespace Engine
