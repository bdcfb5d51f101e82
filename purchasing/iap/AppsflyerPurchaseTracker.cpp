/*
 * Subscribes to the purchase tracker on the same game object for as long as this component lives.
 * Awake adds the listener and OnDestroy removes it; an object without a tracker is left alone.
 */
#include "purchasing/iap/AppsflyerPurchaseTracker.h"

#include "platform/scene/GameObject.h"
#include "purchasing/iap/LocallyInitiatedPurchasesTracker.h"

namespace Vesk::Purchasing::AppsflyerPurchaseTracking
{

namespace
{
using LocallyInitiatedPurchases::ILocallyInitiatedPurchases;
using AppsflyerClaimedCallback = Engine::Delegate<void(Engine::Ptr<Engine::Purchasing::Product>)>;
} // namespace

void AppsflyerPurchaseTracker::Awake()
{
    MonoBehaviour::Awake();
    if (auto tracker = gameObject()->GetComponent<ILocallyInitiatedPurchases>())
        tracker->OnLocallyInitializedPurchaseClaimed().AddListener(
            AppsflyerClaimedCallback::Bind(this, &AppsflyerPurchaseTracker::OnLocallyInitializedPurchaseClaimed));
}

void AppsflyerPurchaseTracker::OnDestroy()
{
    // The tracker is looked up again because none is stored. The delegate must name the same
    // object and method as in Awake to match, and it holds a plain `this`, so it cannot outlive
    // the component.
    if (auto tracker = gameObject()->GetComponent<ILocallyInitiatedPurchases>())
        tracker->OnLocallyInitializedPurchaseClaimed().RemoveListener(
            AppsflyerClaimedCallback::Bind(this, &AppsflyerPurchaseTracker::OnLocallyInitializedPurchaseClaimed));
    MonoBehaviour::OnDestroy();
}

void AppsflyerPurchaseTracker::OnLocallyInitializedPurchaseClaimed(Engine::Ptr<Engine::Purchasing::Product> /*product*/)
{
}

} // namespace Vesk::Purchasing::AppsflyerPurchaseTracking
