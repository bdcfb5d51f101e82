/*
 * Hands the designers' request on to RemoteConfigFetcher, which does the lookup; the callback is
 * moved, not copied.
 */
#include "backend/integrations/remoteconfig/RemoteConfigValueUpdater.h"

#include <utility>

#include "backend/api/RemoteConfigFetcher.h"

namespace Vesk::RemoteConfig
{

void RemoteConfigValueUpdater::GetValue(const std::string& id,
                                        std::function<void(const RemoteData::RemoteDataValue&)> callback)
{
    RemoteConfigFetcher::GetValue(id, std::move(callback));
}

} // namespace Vesk::RemoteConfig
