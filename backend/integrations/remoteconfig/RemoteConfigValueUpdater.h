#pragma once

#include <functional>
#include <string>

#include "backend/remotedata/RemoteDataValueUpdater.h"

namespace Vesk::RemoteConfig
{

/// The designers' reader of a remote configuration value: the value under the key once the remote data service is
/// registered (at once when it already is).
class RemoteConfigValueUpdater : public RemoteData::RemoteDataValueUpdater
{
public:
    void GetValue(const std::string& id, std::function<void(const RemoteData::RemoteDataValue&)> callback) override;
};

} // namespace Vesk::RemoteConfig
