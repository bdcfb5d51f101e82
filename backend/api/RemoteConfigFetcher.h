#pragma once

#include <functional>
#include <string>

#include "backend/api/RemoteDataValue.h"

// Reads of remote values by key, for code that may run before the remote data service has loaded.
namespace Vesk::RemoteConfig::RemoteConfigFetcher
{

/// Receives a remote value.
using ValueCallback = std::function<void(const RemoteData::RemoteDataValue&)>;

/// The value cached under the key, or an empty value when none is. Before the remote data service is registered no
/// value is known yet: an empty value, with a warning naming the key.
RemoteData::RemoteDataValue GetValueImmediately(const std::string& id);
/// Calls `callback` with the value cached under the key (an empty value when none is) once the remote data service
/// is registered: before this returns when it already is. A null callback is ignored. Always true.
bool GetValue(const std::string& id, ValueCallback callback);
/// Calls `callback` once the remote data service is registered (at once when it already is); null is ignored.
void DoWhenFetchFinished(std::function<void()> callback);

} // namespace Vesk::RemoteConfig::RemoteConfigFetcher
