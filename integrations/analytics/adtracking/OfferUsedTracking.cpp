/*
 * Logs an analytics event whenever the offer consumer on the same object reports a use. Awake adds
 * the listener and OnDestroy removes it, both looking up the consumer afresh and both using
 * Callback.
 */
#include "integrations/analytics/adtracking/OfferUsedTracking.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "integrations/api/IAnalytics.h"
#include "platform/object/TypeName.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Analytics::Utils
{

using Purchasing::Display::Buttons::IOfferConsumer;
using Purchasing::Display::Buttons::OfferConsumedArgs;

OfferUsedTracking::OfferConsumedCallback OfferUsedTracking::Callback()
{
    // The binding is not stored. Removal relies on a new binding of the same object and method
    // matching the one that was added.
    return OfferConsumedCallback::Bind(this, &OfferUsedTracking::OnOfferConsumed);
}

void OfferUsedTracking::Awake()
{
    MonoBehaviour::Awake();
    Engine::Ptr<IOfferConsumer> consumer = gameObject()->GetComponent<IOfferConsumer>();
    if (!consumer)
    {
        VDEBUG_LOG_WARNING("[" + Engine::TypeName(typeid(*this)) + "] IOfferConsumer not found");
        return;
    }
    consumer->OnOfferConsumedEvent().AddListener(Callback());
}

void OfferUsedTracking::OnDestroy()
{
    if (Engine::Ptr<IOfferConsumer> consumer = gameObject()->GetComponent<IOfferConsumer>())
        consumer->OnOfferConsumedEvent().RemoveListener(Callback());
    MonoBehaviour::OnDestroy();
}

void OfferUsedTracking::OnOfferConsumed(IOfferConsumer* /*sender*/, OfferConsumedArgs args)
{
    // The arguments arrive by value, so the id can be moved out.
    AnalyticsParameters parameters{AnalyticsParameter("offer", std::move(args.OfferID))};
    if (Engine::Ptr<IAnalytics> analytics; Core::GlobalManager::AGame::TryGetService(analytics))
        analytics->LogEvent(OfferConsumedID, parameters, true);
}

} // namespace Vesk::Analytics::Utils
