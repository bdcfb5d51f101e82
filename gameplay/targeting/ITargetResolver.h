#pragma once

#include <functional>
#include <vector>

#include "gameplay/battle/BattleInterfaces.h"

namespace Cogfront
{

/// Picks one target among the units that pass a filter (the filter, not the resolver, says who is an enemy).
/// Authored inline ({"$type": ...}); each action gear works on its own copy.
class ITargetResolver
{
public:
    using TargetFilter = std::function<bool(const ITargetable&)>;

    virtual ~ITargetResolver() = default;
    /// The chosen unit, or null when none passes `filter` (a missing filter passes every unit).
    virtual Engine::Ptr<ITargetable> GetTargetByFilter(const std::vector<Engine::Ptr<ITargetable>>& units,
                                                       const TargetFilter& filter) = 0;
};

} // namespace Cogfront
