/*
 * Enters the loader, the first-mission condition and the tutorial finalizer in the type registry,
 * each under a string name and with a factory.
 */
#include "meta/loader/MetaLoaderTypes.h"

#include "meta/loader/IsFirstMissionCondition.h"
#include "meta/loader/LoaderController.h"
#include "meta/loader/TutorialLoadFinalizer.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterMetaLoaderTypes(Engine::TypeRegistry& types)
{
    types
        .Register<Entities::Global::Scripts::IsFirstMissionCondition>("Entities.Global.Scripts.IsFirstMissionCondition")
        .Base<Vesk::Conditions::ABoolCondition>()
        .Factory();
    types.Register<Entities::Global::Scripts::LoaderController>("Entities.Global.Scripts.LoaderController")
        .Base<Vesk::Loader::BaseLoaderController>()
        .Factory();
    // Declared through its interfaces, including the field reader, as it loads its step list from
    // asset fields.
    types.Register<Entities::Global::Scripts::TutorialLoadFinalizer>("Entities.Global.Scripts.TutorialLoadFinalizer")
        .Interface<Vesk::Loader::ILoadFinalizer>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Cogfront
