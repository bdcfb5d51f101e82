#pragma once

#include "backend/cloudsave/ASyncTrigger.h"
#include "purchasing/iap/IPurchasingManager.h"

namespace Vesk::GameServices::CloudSave
{

/// Asks for an upload three frames after every successful in-app purchase. Registered before the purchasing
/// service exists, it binds once that service registers.
class IAPCompletedSyncTrigger final : public ASyncTrigger
{
public:
    void Register() override;
    void Unregister() override;

private:
    void OnPurchasingRegistered(Engine::Ptr<Vesk::Purchasing::IPurchasingManager> purchasing);
    void OnPurchaseResult(Engine::Ptr<Engine::Purchasing::Product> product, bool productPurchased, bool productConsumed,
                          Engine::Purchasing::PurchaseFailureReason purchaseFailureReason);

    Engine::Weak<Vesk::Purchasing::IPurchasingManager> _bound;
};

} // namespace Vesk::GameServices::CloudSave
