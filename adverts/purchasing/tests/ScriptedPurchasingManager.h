/*
 * Answers the purchasing interface with fixed, inert values, so that code under test can depend on
 * a purchasing service without a store. Asking for a purchase appends the product ID to a list and
 * reports success, but raises no signal. The test takes the same signal objects that the code
 * under test subscribed to and dispatches on them itself, with products built by MakeProduct.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/object/Object.h"
#include "platform/purchasing/Product.h"
#include "purchasing/iap/IPurchasingManager.h"

namespace Vesk::Adverts::Purchasing::Testing
{

/// A purchasing service whose purchases only record their product; a test raises the results and claims.
class ScriptedPurchasingManager final : public Engine::Object, public Vesk::Purchasing::IPurchasingManager
{
public:
    // Holds IDs in call order; a repeated request is appended again, so each attempt counts.
    std::vector<std::string> Initiated;
    int InitializeCalls = 0;

    // True from construction, even while InitializeCalls is still 0.
    bool Initialized() const override { return true; }
    Engine::Signal<>& OnStateChange() override { return _stateChange; }
    const std::optional<std::string>& CurrentPurchaseID() const override { return _current; }
    bool PurchaseInProgress() const override { return false; }
    void InitializePurchasing() override { ++InitializeCalls; }
    Engine::Ptr<Engine::Purchasing::Product> GetProduct(const std::string&) override { return nullptr; }
    // No list at all, which a caller can tell apart from an empty list.
    std::optional<std::vector<std::string>> GetProductIDs() override { return std::nullopt; }
    bool InitiatePurchase(const std::string& productID) override
    {
        // The true below says the purchase started, yet PurchaseInProgress stays false and no
        // result follows until the test dispatches one.
        Initiated.push_back(productID);
        return true;
    }
    bool RestoringTransactions() const override { return false; }
    void RestoreTransactions() override {}
    void RegisterLogger(std::shared_ptr<Vesk::Purchasing::IIAPLogger>) override {}
    bool IsProductDeferred(const std::string&) override { return false; }
    std::string PendingPurchase() const override { return ""; }
    std::string UnavailableTitle() const override { return ""; }
    std::string UnavailableDescription() const override { return ""; }
    std::string UnavailablePrice() const override { return ""; }
    std::string MissingProductTitle() const override { return ""; }
    std::string MissingProductDescription() const override { return ""; }
    std::string MissingProductPrice() const override { return ""; }
    OnInitiatingPurchaseDelegate& OnInitiatingPurchaseEvent() override { return _initiating; }
    OnPurchaseResultDelegate& OnPurchaseResultEvent() override { return _result; }
    OnPurchaseClaimedDelegate& OnPurchaseClaimedEvent() override { return _claimed; }

    /// A product priced `price` (in hundredths) in `currency`, bought in the store's transaction `transactionID`.
    static Engine::Ptr<Engine::Purchasing::Product> MakeProduct(const std::string& id, const std::string& currency,
                                                                int64_t price, const std::string& transactionID = "")
    {
        Engine::Purchasing::ProductMetadata metadata;
        metadata.isoCurrencyCode = currency;
        // The 2 is the number of decimal places: a price of 499 becomes 4.99, with no binary
        // rounding on the way.
        metadata.localizedPrice = Engine::Decimal(price, 2);
        auto product = Engine::MakeObject<Engine::Purchasing::Product>(Engine::Purchasing::ProductDefinition{id, id},
                                                                       metadata, true);
        // Without a transaction ID the product carries no purchase data.
        if (!transactionID.empty())
            product->SetPurchase("receipt", transactionID);
        return product;
    }

private:
    Engine::Signal<> _stateChange;
    // Stays empty, so CurrentPurchaseID names no purchase even right after InitiatePurchase. It is
    // a member because the accessor returns a reference, which needs an object that outlives the
    // call.
    std::optional<std::string> _current;
    OnInitiatingPurchaseDelegate _initiating;
    OnPurchaseResultDelegate _result;
    OnPurchaseClaimedDelegate _claimed;
};

} // namespace Vesk::Adverts::Purchasing::Testing
