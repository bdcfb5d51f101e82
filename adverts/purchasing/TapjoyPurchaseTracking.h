#pragma once

#include "adverts/networks/TapjoyAds.h"
#include "platform/object/Object.h"
#include "platform/purchasing/Product.h"
#include "purchasing/iap/IPurchasingManager.h"

namespace Vesk::Adverts::TapjoyAds
{

/// Reports each purchase the purchasing service claims to the offer-wall network; it lives as long as the network.
class TapjoyPurchaseTracker : public Engine::Object
{
public:
    explicit TapjoyPurchaseTracker(const Engine::Ptr<TapjoyAdverts>& network) : _network(network) {}

    void RegisterIAPListener(Engine::Ptr<Vesk::Purchasing::IPurchasingManager> purchasingManager);
    /// Tracks the product's ISO currency code and its localised price.
    void OnProductPurchaseCompleted(Engine::Ptr<Engine::Purchasing::Product> product);

private:
    Engine::Weak<TapjoyAdverts> _network;
};

/// Lets every offer-wall network that connects with personalised-advert consent report purchases once the
/// purchasing service is registered.
void InstallTapjoyPurchaseTracking();

} // namespace Vesk::Adverts::TapjoyAds
