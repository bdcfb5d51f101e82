#pragma once

#include <string>

#include "core/definitions/EnhancedScriptableObject.h"
#include "platform/purchasing/Product.h"

namespace Vesk::Purchasing
{

/// An authored asset that grants what a store product sells.
class APurchaseRewardResolver : public Core::Data::EnhancedScriptableObject
{
public:
    /// A purchase of the product has been sent to the store; nothing here.
    virtual void OnPurchaseInitiated(const std::string& productID) { static_cast<void>(productID); }
    /// True when the product has been granted; false (leave it pending) here.
    virtual bool OnPurchaseCompleteUnvalidated(const Engine::Ptr<Engine::Purchasing::Product>& product)
    {
        static_cast<void>(product);
        return false;
    }
    /// The purchase failed; nothing here.
    virtual void OnPurchaseFailed(const Engine::Ptr<Engine::Purchasing::Product>& product)
    {
        static_cast<void>(product);
    }
};

/// A resolver of products that grant no reward object: the game's subclasses grant them in `ApplyReward`.
class RewardlessPurchaseResolver : public APurchaseRewardResolver
{
public:
    bool OnPurchaseCompleteUnvalidated(const Engine::Ptr<Engine::Purchasing::Product>& product) override
    {
        return ApplyReward(product);
    }
    /// Grants the product; true when it was granted.
    virtual bool ApplyReward(const Engine::Ptr<Engine::Purchasing::Product>& product) = 0;
};

} // namespace Vesk::Purchasing
