#pragma once

#include "platform/purchasing/Product.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Purchasing::AppsflyerPurchaseTracking
{

/// Where the attribution's purchase tracking attaches: it follows the purchases started here, told by the tracker
/// on its object, and does nothing with them yet.
class AppsflyerPurchaseTracker : public Engine::MonoBehaviour
{
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLocallyInitializedPurchaseClaimed(Engine::Ptr<Engine::Purchasing::Product> product);
};

} // namespace Vesk::Purchasing::AppsflyerPurchaseTracking
