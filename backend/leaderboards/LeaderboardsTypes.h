#pragma once

#include "platform/reflection/TypeRegistry.h"

namespace Vesk::GameServices::Leaderboards
{

/// Registers the leaderboards service.
void RegisterLeaderboardsTypes(Engine::TypeRegistry& types);

} // namespace Vesk::GameServices::Leaderboards
