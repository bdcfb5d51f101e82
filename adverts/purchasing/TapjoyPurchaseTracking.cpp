/*
 * Passes claimed purchases on to the offer-wall network. An installed hook makes a tracker for a
 * network, the tracker subscribes once the purchasing service is there, and each claimed product
 * then goes to the network as currency and price.
 */
#include "adverts/purchasing/TapjoyPurchaseTracking.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"

namespace Vesk::Adverts::TapjoyAds
{

void TapjoyPurchaseTracker::RegisterIAPListener(Engine::Ptr<Vesk::Purchasing::IPurchasingManager> purchasingManager)
{
    if (!purchasingManager)
        return;
    using Claimed = Vesk::Purchasing::IPurchasingManager::OnPurchaseClaimedDelegate;
    purchasingManager->OnPurchaseClaimedEvent().AddListener(Claimed::Callback::BindWeak(
        SharedAs<TapjoyPurchaseTracker>(), &TapjoyPurchaseTracker::OnProductPurchaseCompleted));
}

void TapjoyPurchaseTracker::OnProductPurchaseCompleted(Engine::Ptr<Engine::Purchasing::Product> product)
{
    // The network is held weakly, so a tracker does not keep it alive, and a purchase claimed
    // after it is gone is dropped.
    auto network = _network.lock();
    if (!network || !network->IsAlive())
        return;
    if (!product)
    {
        VDEBUG_LOG_ERROR("[TapjoyAdverts] A claimed purchase without a product is not reported");
        return;
    }
    network->TrackPurchase(product->metadata().isoCurrencyCode, product->metadata().localizedPrice.ToDouble());
}

void InstallTapjoyPurchaseTracking()
{
    TapjoyAdverts::SetIAPListenerInstaller(
        [](const Engine::Ptr<TapjoyAdverts>& network) -> Engine::Ptr<Engine::Object> {
            auto tracker = Engine::MakeObject<TapjoyPurchaseTracker>(network);
            using Vesk::Core::GlobalManager::AGame;
            AGame::OnServiceWeak<Vesk::Purchasing::IPurchasingManager>(
                AGame::ServiceCallback<Vesk::Purchasing::IPurchasingManager>::BindWeak(
                    tracker, &TapjoyPurchaseTracker::RegisterIAPListener));
            // The service callback binds the tracker weakly, so the caller must keep the returned
            // pointer or the reports stop.
            return tracker;
        });
}

} // namespace Vesk::Adverts::TapjoyAds
