/*
 * Holds the entry map and the consumed keys side by side; consuming a key does not remove its
 * entry.
 */
#include "backend/remotedata/RemoteDataBundle.h"

#include <utility>

namespace Vesk::RemoteData
{

IRemoteDataBundle::~IRemoteDataBundle() = default;

RemoteDataBundle::RemoteDataBundle() : _entries(std::make_shared<RemoteDataEntries>()) {}

RemoteDataBundle::RemoteDataBundle(std::shared_ptr<RemoteDataEntries> entries) : _entries(std::move(entries)) {}

RemoteDataEntries RemoteDataBundle::GetUnconsumedEntries() const
{
    RemoteDataEntries unconsumed;
    if (!_entries)
        return unconsumed;
    // With entries a and b and a consumed, the result holds a copy of b alone.
    for (const auto& [key, text] : *_entries)
        if (!_consumedKeys.contains(key))
            unconsumed.emplace(key, text);
    return unconsumed;
}

} // namespace Vesk::RemoteData
