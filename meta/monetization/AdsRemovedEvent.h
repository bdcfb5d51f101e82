#pragma once

#include "core/events/IEvent.h"

namespace Cogfront::Entities::Monetization
{

/// The player now owns the removal of adverts.
struct AdsRemovedEvent final : public Vesk::Core::Events::IEvent
{
};

} // namespace Cogfront::Entities::Monetization
