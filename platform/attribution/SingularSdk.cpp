/*
 * Keeps one slot for the attribution SDK in use and answers a do-nothing SDK while the slot is
 * empty. Current looks at the slot on each call, so a SetCurrent shows at the next call. The
 * do-nothing SDK remembers only that it was started and drops the rest. An advert's revenue record
 * can be turned into event attributes, and the component fills its two keys from authored fields.
 */
#include "platform/attribution/SingularSdk.h"

#include <utility>

#include "platform/assets/AssetLoadContext.h"

namespace Engine
{

namespace
{

class HeadlessSingularSdk final : public ISingularSdk
{
public:
    void LimitDataSharing(bool) override {}
    void TrackingOptIn() override {}
    void StopAllTracking() override {}
    void ResumeAllTracking() override {}
    void SetCustomUserId(const std::string&) override {}
    void InitializeSingularSDK() override { _initialized = true; }
    bool IsInitialized() const override { return _initialized; }
    void Event(const std::string&) override {}
    void Event(const SingularAttributes&, const std::string&) override {}
    void Event(const std::string&, const std::vector<SingularValue>&) override {}
    void InAppPurchase(const Purchasing::Product&, const SingularAttributes&, bool) override {}
    void CustomRevenue(const std::string&, const std::string&, double) override {}
    void AdRevenue(const SingularAdData&) override {}
    void SetSingularLinkHandler(ISingularLinkHandler*) override {}

private:
    bool _initialized = false;
};

// A function-local static is built at first use, so the slot works even when another source file's
// static initialisation asks for it.
std::shared_ptr<ISingularSdk>& SingularSlot()
{
    static std::shared_ptr<ISingularSdk> current;
    return current;
}

} // namespace

SingularAttributes SingularAdData::ToAttributes() const
{
    // The revenue stays a double in the variant and the other eight go in as text; empty fields
    // are sent too, not left out.
    return {{"ad_platform", AdPlatform}, {"ad_currency", Currency},        {"ad_revenue", Revenue},
            {"ad_type", AdType},         {"ad_placement_id", PlacementId}, {"ad_precision", Precision},
            {"ad_unit_id", AdUnitId},    {"ad_network_name", NetworkName}, {"ad_placement_name", PlacementName}};
}

ISingularSdk& SingularSdk::Current()
{
    static HeadlessSingularSdk headless;
    const auto& current = SingularSlot();
    // The reference does not keep the SDK alive. Ask again after a SetCurrent instead of storing
    // it.
    return current ? *current : headless;
}

void SingularSdk::SetCurrent(std::shared_ptr<ISingularSdk> sdk) { SingularSlot() = std::move(sdk); }

void SingularSdkComponent::ReadFields(const Json& fields, AssetLoadContext& context)
{
    context.Read(fields, "_ApiKey", ApiKey);
    context.Read(fields, "_Secret", Secret);
}

} // namespace Engine
