/*
 * Registers LeaderboardsManager by name as a MonoBehaviour with the ILoadable interface and a
 * factory, so the registry knows it as a loadable component.
 */
#include "backend/leaderboards/LeaderboardsTypes.h"

#include "backend/leaderboards/LeaderboardsManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::GameServices::Leaderboards
{

void RegisterLeaderboardsTypes(Engine::TypeRegistry& types)
{
    types.Register<LeaderboardsManager>("Vesk.GameServices.Leaderboards.LeaderboardsManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Factory();
}

} // namespace Vesk::GameServices::Leaderboards
