#pragma once

// The Singular attribution SDK: the consent switches, the start, events, purchase and revenue reports, and the links
// it resolves. Headless it starts at once and sends nothing; tests put a recording one in its place.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{

namespace Purchasing
{
class Product;
}

/// One attribute or argument of an event: none, bool, 32-bit, 64-bit, double or text.
using SingularValue = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string>;
/// An event's attributes by name.
using SingularAttributes = std::map<std::string, SingularValue>;

/// One advert's revenue as the SDK takes it.
struct SingularAdData
{
    std::string AdPlatform;
    std::string Currency;
    double Revenue = 0.0;
    std::string AdType;
    std::string PlacementId;
    std::string Precision;
    std::string AdUnitId;
    std::string NetworkName;
    std::string PlacementName;

    /// The record as event attributes ("ad_platform", "ad_currency", "ad_revenue", ...).
    SingularAttributes ToAttributes() const;
};

/// A link the SDK resolved.
struct SingularLinkParams
{
    bool IsDeferred = false;
    std::string Deeplink;
    std::string Passthrough;
    std::map<std::string, std::string> UrlParameters;
};

/// Hears the links the SDK resolves.
class ISingularLinkHandler
{
public:
    virtual ~ISingularLinkHandler() = default;
    virtual void OnSingularLinkResolved(const SingularLinkParams& link) = 0;
};

/// The operations of the SDK.
class ISingularSdk
{
public:
    virtual ~ISingularSdk() = default;

    virtual void LimitDataSharing(bool limit) = 0;
    virtual void TrackingOptIn() = 0;
    virtual void StopAllTracking() = 0;
    virtual void ResumeAllTracking() = 0;
    virtual void SetCustomUserId(const std::string& userId) = 0;
    virtual void InitializeSingularSDK() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void Event(const std::string& name) = 0;
    virtual void Event(const SingularAttributes& attributes, const std::string& name) = 0;
    virtual void Event(const std::string& name, const std::vector<SingularValue>& arguments) = 0;
    virtual void InAppPurchase(const Purchasing::Product& product, const SingularAttributes& attributes,
                               bool restored) = 0;
    virtual void CustomRevenue(const std::string& name, const std::string& currencyIsoCode, double amount) = 0;
    virtual void AdRevenue(const SingularAdData& data) = 0;
    /// The handler hears every link resolved from now on; null stops that. Not owned: the handler clears itself
    /// before it goes.
    virtual void SetSingularLinkHandler(ISingularLinkHandler* handler) = 0;
};

/// The SDK in use.
class SingularSdk
{
public:
    static ISingularSdk& Current();
    /// Puts `sdk` in use; none goes back to the headless one.
    static void SetCurrent(std::shared_ptr<ISingularSdk> sdk);
};

/// The SDK's own component: its keys are authored data; the attribution manager needs it on its object.
class SingularSdkComponent : public MonoBehaviour, public IAssetFieldReader
{
public:
    std::string ApiKey;
    std::string Secret;

    /// Reads "_ApiKey" and "_Secret".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;
};

} // namespace Engine
