#pragma once

#include <string>

#include "platform/purchasing/Product.h"
#include "platform/purchasing/PurchasingTypes.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Purchasing
{

/// A component the purchase manager hands the purchased products it listens to.
class APurchaseListener : public Engine::MonoBehaviour
{
public:
    /// A purchase of this product has been sent to the store.
    virtual void OnPurchaseInitiated(const std::string& productID) = 0;
    /// Awards the product now (Complete) or leaves it pending.
    virtual Engine::Purchasing::PurchaseProcessingResult
    ProcessPurchase(const Engine::Ptr<Engine::Purchasing::Product>& product) = 0;
    virtual void OnPurchaseFailed(const Engine::Ptr<Engine::Purchasing::Product>& product,
                                  Engine::Purchasing::PurchaseFailureReason reason) = 0;
    /// Whether this listener handles the product.
    virtual bool IsListeningToId(const std::string& productID) const = 0;
};

} // namespace Vesk::Purchasing
