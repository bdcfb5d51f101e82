/*
 * Ties the deep-link preparer to a string name, its base class and a factory in the registry that
 * the caller passes.
 */
#include "meta/deeplinking/MetaDeepLinkingTypes.h"

#include "meta/deeplinking/MainMenuPreparer.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterMetaDeepLinkingTypes(Engine::TypeRegistry& types)
{
    types.Register<Entities::DeepLinking::MainMenuPreparer>("Entities.DeepLinking.MainMenuPreparer")
        .Base<Vesk::DeepLinking::AAppStatePreparer>()
        .Factory();
}

} // namespace Cogfront
