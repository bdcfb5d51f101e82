#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/services/IService.h"
#include "platform/purchasing/Product.h"
#include "platform/purchasing/PurchasingTypes.h"
#include "platform/signals/Signal.h"

namespace Vesk::Purchasing
{

class IIAPLogger;

/// The in-app purchase service.
class IPurchasingManager : public Vesk::Core::IService
{
public:
    /// Raised with the product ID when a purchase is about to be sent to the store.
    using OnInitiatingPurchaseDelegate = Engine::Signal<std::string>;
    /// Raised when a purchase attempt ends: (product, productPurchased, productConsumed, purchaseFailureReason).
    using OnPurchaseResultDelegate =
        Engine::Signal<Engine::Ptr<Engine::Purchasing::Product>, bool, bool, Engine::Purchasing::PurchaseFailureReason>;
    /// Raised when a purchased product has been awarded.
    using OnPurchaseClaimedDelegate = Engine::Signal<Engine::Ptr<Engine::Purchasing::Product>>;

    ~IPurchasingManager() override;

    virtual bool Initialized() const = 0;
    virtual Engine::Signal<>& OnStateChange() = 0;
    /// The product of the purchase in progress; none when no purchase is.
    virtual const std::optional<std::string>& CurrentPurchaseID() const = 0;
    virtual bool PurchaseInProgress() const = 0;
    virtual void InitializePurchasing() = 0;
    virtual Engine::Ptr<Engine::Purchasing::Product> GetProduct(const std::string& productID) = 0;
    /// None when purchasing is not ready.
    virtual std::optional<std::vector<std::string>> GetProductIDs() = 0;
    virtual bool InitiatePurchase(const std::string& productID) = 0;
    virtual bool RestoringTransactions() const = 0;
    virtual void RestoreTransactions() = 0;
    virtual void RegisterLogger(std::shared_ptr<IIAPLogger> logger) = 0;
    virtual bool IsProductDeferred(const std::string& productID) = 0;
    virtual std::string PendingPurchase() const = 0;
    virtual std::string UnavailableTitle() const = 0;
    virtual std::string UnavailableDescription() const = 0;
    virtual std::string UnavailablePrice() const = 0;
    virtual std::string MissingProductTitle() const = 0;
    virtual std::string MissingProductDescription() const = 0;
    virtual std::string MissingProductPrice() const = 0;
    virtual OnInitiatingPurchaseDelegate& OnInitiatingPurchaseEvent() = 0;
    virtual OnPurchaseResultDelegate& OnPurchaseResultEvent() = 0;
    virtual OnPurchaseClaimedDelegate& OnPurchaseClaimedEvent() = 0;
};

} // namespace Vesk::Purchasing
