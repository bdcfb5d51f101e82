#pragma once

#include "core/events/IEventAggregator.h"
#include "core/services/IService.h"

namespace Vesk::Core::Events
{

/// The key under which the root object registers the application's one global event aggregator.
class IGlobalEventAggregator : public virtual IEventAggregator, public virtual Vesk::Core::IService
{
public:
    ~IGlobalEventAggregator() override = default;
};

} // namespace Vesk::Core::Events
