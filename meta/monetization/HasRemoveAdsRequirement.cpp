/*
 * Exposes the removal of adverts as a yes or no requirement. Nothing is cached: the value is asked
 * of the advert service at each call, and the event only tells listeners to look again.
 */
#include "meta/monetization/HasRemoveAdsRequirement.h"

#include "adverts/core/IAds.h"
#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "meta/monetization/AdsRemovedEvent.h"

namespace Cogfront::Entities::Monetization
{

using Vesk::Core::GlobalManager::AGame;

HasRemoveAdsRequirement::HasRemoveAdsRequirement()
    : _onAdsRemoved(
          Vesk::Core::Events::EventHandler<AdsRemovedEvent>::Bind(this, &HasRemoveAdsRequirement::OnAdsRemoved))
{
}

bool HasRemoveAdsRequirement::GetValue()
{
    Engine::Ptr<Vesk::Adverts::IAds> ads;
    // Without an advert service the answer is false, the same as for a player who has not bought
    // the removal.
    return AGame::TryGetService(ads) && ads && ads->HasRemoveAds();
}

void HasRemoveAdsRequirement::RegisterListeners()
{
    Engine::Ptr<Vesk::Core::Events::IGlobalEventAggregator> aggregator;
    if (AGame::TryGetService(aggregator) && aggregator)
        aggregator->Register<AdsRemovedEvent>(_onAdsRemoved, Vesk::Core::Events::HandlerPriority::Normal, false);
}

void HasRemoveAdsRequirement::UnregisterListeners()
{
    Engine::Ptr<Vesk::Core::Events::IGlobalEventAggregator> aggregator;
    // Passes the member handler that was registered, so both calls name the same one.
    if (AGame::TryGetService(aggregator) && aggregator)
        aggregator->Unregister<AdsRemovedEvent>(_onAdsRemoved);
}

void HasRemoveAdsRequirement::OnAdsRemoved(AdsRemovedEvent& event)
{
    static_cast<void>(event);
    // AdsManager stores the removal before it triggers the event, so listeners that call GetValue
    // now read the new state.
    DispatchStateChanged();
}

} // namespace Cogfront::Entities::Monetization
