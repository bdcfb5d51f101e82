#pragma once

// The events a tutorial controller sends through the global event aggregator.

#include "core/events/IEvent.h"

namespace Vesk::Tutorials
{

/// A tutorial has entered its first step.
struct OnTutorialInitialize final : public Core::Events::IEvent
{
};

/// A tutorial's controller has removed itself.
struct OnTutorialDeactivate final : public Core::Events::IEvent
{
};

} // namespace Vesk::Tutorials
