#pragma once

#include <unordered_map>
#include <vector>

#include "liveops/seasons/SeasonIdentifier.h"
#include "platform/time/DateTime.h"

namespace Vesk::Seasonality
{

class SeasonInstance;

/// The current instances by identifier, in the order they were added (existing ones first).
class SeasonInstanceDictionary
{
public:
    /// The instance of that identifier, or none.
    Engine::Ptr<SeasonInstance> Find(const Engine::Ptr<SeasonIdentifier>& id) const;
    /// Adds the instance under the identifier; false, changing nothing, when one is there already.
    bool TryAdd(const Engine::Ptr<SeasonIdentifier>& id, Engine::Ptr<SeasonInstance> instance);
    /// The instances, in the order they were added.
    const std::vector<Engine::Ptr<SeasonInstance>>& Values() const { return _values; }

private:
    std::unordered_map<Engine::Ptr<SeasonIdentifier>, size_t, SeasonIdentifierHash, SeasonIdentifierEqual> _index;
    std::vector<Engine::Ptr<SeasonInstance>> _values;
};

/// Makes the seasons that are due and refreshes the dates of existing ones; never removes any.
class ISeasonUpdater
{
public:
    virtual ~ISeasonUpdater() = default;
    virtual void UpdateInstances(SeasonInstanceDictionary& instances, Engine::DateTime currentTime) = 0;
};

} // namespace Vesk::Seasonality
