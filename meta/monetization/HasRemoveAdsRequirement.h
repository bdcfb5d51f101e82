#pragma once

#include "core/events/EventHandler.h"
#include "progression/unlockables/ABoolRequirement.h"

namespace Cogfront::Entities::Monetization
{

struct AdsRemovedEvent;

/// Whether the player owns the removal of adverts; follows each `AdsRemovedEvent`.
class HasRemoveAdsRequirement : public Vesk::Unlockables::ABoolRequirement
{
public:
    HasRemoveAdsRequirement();

    /// An advert service is registered and reports the removal.
    bool GetValue() override;
    /// Registers for `AdsRemovedEvent` with the global aggregator service; nothing without it.
    void RegisterListeners() override;
    void UnregisterListeners() override;

private:
    void OnAdsRemoved(AdsRemovedEvent& event);

    Vesk::Core::Events::EventHandler<AdsRemovedEvent> _onAdsRemoved;
};

} // namespace Cogfront::Entities::Monetization
