/*
 * Stores season instances in a vector in insertion order and finds them through a hash map from
 * identifier to vector position.
 */
#include "liveops/seasons/ISeasonUpdater.h"

#include "liveops/seasons/SeasonInstance.h"

namespace Vesk::Seasonality
{

Engine::Ptr<SeasonInstance> SeasonInstanceDictionary::Find(const Engine::Ptr<SeasonIdentifier>& id) const
{
    const auto found = _index.find(id);
    return found == _index.end() ? nullptr : _values[found->second];
}

bool SeasonInstanceDictionary::TryAdd(const Engine::Ptr<SeasonIdentifier>& id, Engine::Ptr<SeasonInstance> instance)
{
    // The size before the push is the new instance's position, so the index entry comes first.
    if (!_index.emplace(id, _values.size()).second)
        return false;
    _values.push_back(std::move(instance));
    return true;
}

} // namespace Vesk::Seasonality
