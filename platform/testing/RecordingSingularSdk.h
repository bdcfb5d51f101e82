#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/attribution/SingularSdk.h"
#include "platform/purchasing/Product.h"

namespace Engine::Testing
{

/// An attribution SDK that records every call, in order, and resolves the links a test gives it.
class RecordingSingularSdk final : public ISingularSdk
{
public:
    /// One sent event: by name only, with attributes, or with arguments.
    struct SentEvent
    {
        std::string Name;
        std::optional<SingularAttributes> Attributes;
        std::optional<std::vector<SingularValue>> Arguments;
    };
    struct Purchase
    {
        std::string ProductId;
        SingularAttributes Attributes;
        bool Restored = false;
    };
    struct Revenue
    {
        std::string Name;
        std::string CurrencyIsoCode;
        double Amount = 0.0;
    };

    /// The calls by name ("limit data sharing on", "opt in", "stop tracking", "resume tracking", "user id X",
    /// "initialize", "event X", "purchase X", "revenue X", "ad revenue", "link handler").
    std::vector<std::string> Calls;
    std::vector<SentEvent> Events;
    std::vector<Purchase> Purchases;
    std::vector<Revenue> Revenues;
    std::vector<SingularAdData> AdRevenues;
    /// Whether InitializeSingularSDK makes the SDK report itself initialised.
    bool InitializesAtOnce = true;
    bool Initialized = false;

    void LimitDataSharing(bool limit) override
    {
        Calls.push_back(limit ? "limit data sharing on" : "limit data sharing off");
    }
    void TrackingOptIn() override { Calls.push_back("opt in"); }
    void StopAllTracking() override { Calls.push_back("stop tracking"); }
    void ResumeAllTracking() override { Calls.push_back("resume tracking"); }
    void SetCustomUserId(const std::string& userId) override { Calls.push_back("user id " + userId); }
    void InitializeSingularSDK() override
    {
        Calls.push_back("initialize");
        Initialized = Initialized || InitializesAtOnce;
    }
    bool IsInitialized() const override { return Initialized; }
    void Event(const std::string& name) override
    {
        Calls.push_back("event " + name);
        Events.push_back({name, std::nullopt, std::nullopt});
    }
    void Event(const SingularAttributes& attributes, const std::string& name) override
    {
        Calls.push_back("event " + name);
        Events.push_back({name, attributes, std::nullopt});
    }
    void Event(const std::string& name, const std::vector<SingularValue>& arguments) override
    {
        Calls.push_back("event " + name);
        Events.push_back({name, std::nullopt, arguments});
    }
    void InAppPurchase(const Purchasing::Product& product, const SingularAttributes& attributes, bool restored) override
    {
        Calls.push_back("purchase " + product.definition().id);
        Purchases.push_back({product.definition().id, attributes, restored});
    }
    void CustomRevenue(const std::string& name, const std::string& currencyIsoCode, double amount) override
    {
        Calls.push_back("revenue " + name);
        Revenues.push_back({name, currencyIsoCode, amount});
    }
    void AdRevenue(const SingularAdData& data) override
    {
        Calls.push_back("ad revenue");
        AdRevenues.push_back(data);
    }
    void SetSingularLinkHandler(ISingularLinkHandler* handler) override
    {
        Calls.push_back(handler ? "link handler" : "no link handler");
        _handler = handler;
    }

    /// The SDK resolved `link`: the handler hears it, when there is one.
    void ResolveLink(const SingularLinkParams& link)
    {
        if (_handler)
            _handler->OnSingularLinkResolved(link);
    }

private:
    ISingularLinkHandler* _handler = nullptr;
};

} // namespace Engine::Testing
