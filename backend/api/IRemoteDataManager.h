#pragma once

#include <string>

#include "core/services/IService.h"
#include "platform/json/JsonFwd.h"

namespace Vesk::RemoteData
{

/// What lower modules read of the remote data service, which registers under this interface too, and only once every
/// provider's values and the local overrides are in place: the remote values cached by key.
class IRemoteDataManager : public virtual Vesk::Core::IService
{
public:
    ~IRemoteDataManager() override;

    /// The token cached under the key; false, with `token` null, when none is.
    virtual bool TryGetCachedValue(const std::string& id, Engine::Json& token) const = 0;
};

} // namespace Vesk::RemoteData
