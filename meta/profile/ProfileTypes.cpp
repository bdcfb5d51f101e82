/*
 * Registers the profile manager as a loadable behaviour with a factory; its registered name starts
 * at "Entities", without the Cogfront namespace.
 */
#include "meta/profile/ProfileTypes.h"

#include "meta/profile/PublicProfileManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterProfileTypes(Engine::TypeRegistry& types)
{
    types.Register<Entities::Profile::PublicProfileManager>("Entities.Profile.PublicProfileManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Vesk::Loader::ILoadable>()
        .Factory();
}

} // namespace Cogfront
