#pragma once

#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/signals/Signal.h"
#include "purchasing/iap/APurchaseListener.h"
#include "purchasing/iap/APurchaseRewardResolver.h"
#include "purchasing/iap/ProductID.h"

namespace Vesk::Purchasing
{

/// One product a listener grants, and who grants it.
class RewardForPurchase
{
public:
    /// "_ProductID" ({"_ID": "<product id>"}).
    ProductID m_ProductID;
    /// "_RewardResolver" (a resolver asset).
    Engine::Ptr<APurchaseRewardResolver> m_RewardResolver;
};

/// The configurable purchase listener: products ("_PurchaseDefinitions"), each granted by its resolver.
class PurchaseListener : public APurchaseListener, public Engine::IAssetFieldReader
{
public:
    using RewardPtr = Engine::Ptr<RewardForPurchase>;

    /// The first entry whose trimmed product ID is `productID`, or none.
    RewardPtr GetPurchaseRewardForProduct(const std::string& productID) const;

    void OnPurchaseInitiated(const std::string& productID) override;
    /// Complete when the product was granted, pending otherwise.
    Engine::Purchasing::PurchaseProcessingResult
    ProcessPurchase(const Engine::Ptr<Engine::Purchasing::Product>& product) override;
    void OnPurchaseFailed(const Engine::Ptr<Engine::Purchasing::Product>& product,
                          Engine::Purchasing::PurchaseFailureReason reason) override;
    bool IsListeningToId(const std::string& productID) const override;

    /// Asks the entry's resolver; a granted product raises `OnProductClaimedEvent`.
    bool OnPurchaseCompleteUnvalidated(const Engine::Ptr<Engine::Purchasing::Product>& product);

    /// Raised when a product has been granted.
    Engine::Signal<Engine::Ptr<Engine::Purchasing::Product>, RewardPtr>& OnProductClaimedEvent()
    {
        return _onProductClaimedEvent;
    }

    /// Reads "_PurchaseDefinitions".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    std::vector<RewardPtr> m_PurchaseDefinitions;

protected:
    virtual void ProductClaimed(const Engine::Ptr<Engine::Purchasing::Product>& product, const RewardPtr& reward);
    void OnDestroy() override;

private:
    Engine::Signal<Engine::Ptr<Engine::Purchasing::Product>, RewardPtr> _onProductClaimedEvent;
};

} // namespace Vesk::Purchasing
