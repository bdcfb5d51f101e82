#pragma once

#include "core/events/EventAggregator.h"
#include "core/events/IGlobalEventAggregator.h"

namespace Vesk::Core::Events
{

/// The application's event aggregator, made by the root object when it initialises. It does not collect
/// handler exceptions: the first one reaches the caller of the trigger.
class GlobalEventAggregator final : public EventAggregator, public IGlobalEventAggregator
{
public:
    GlobalEventAggregator() = default;
    ~GlobalEventAggregator() override = default;
};

} // namespace Vesk::Core::Events
