/*
 * Fills the type registry passed in with the loader's interfaces, definition assets and sequential
 * finalizer, each tied to a fixed string name. Interfaces are registered ahead of the classes that
 * name them, and each chained call adds one fact about the type, such as its base or an interface
 * it implements. Nothing is kept here: the registry holds the whole result.
 */
#include "core/loader/LoaderTypes.h"

#include "core/loader/ALoadItemDefinition.h"
#include "core/loader/ALoaderDefinition.h"
#include "core/loader/IDependencyOwner.h"
#include "core/loader/IDependencyRepresentative.h"
#include "core/loader/ILoadFinalizer.h"
#include "core/loader/ILoadInterface.h"
#include "core/loader/ILoadable.h"
#include "core/loader/IRuntimeDefineRefreshable.h"
#include "core/loader/LoadGroupDefinition.h"
#include "core/loader/LoadSetupDefinition.h"
#include "core/loader/SequentialLoadFinalizer.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Loader
{

void RegisterLoaderTypes(Engine::TypeRegistry& registry)
{
    // Registered ahead of the four interfaces that name it as their parent.
    registry.Register<ILoadInterface>("Vesk.Loader.ILoadInterface").AsInterface();
    registry.Register<ILoadable>("Vesk.Loader.ILoadable").AsInterface().Interface<ILoadInterface>();
    registry.Register<IDependencyOwner>("Vesk.Loader.IDependencyOwner").AsInterface().Interface<ILoadInterface>();
    registry.Register<IDependencyRepresentative>("Vesk.Loader.IDependencyRepresentative")
        .AsInterface()
        .Interface<ILoadInterface>();
    registry.Register<ILoadFinalizer>("Vesk.Loader.ILoadFinalizer").AsInterface().Interface<ILoadInterface>();
    registry.Register<Vesk::Utils::IRuntimeDefineRefreshable>("Vesk.Utils.IRuntimeDefineRefreshable").AsInterface();

    // The item base is marked abstract and gets no factory, unlike the group and setup definitions
    // below, which are concrete.
    registry.Register<ALoadItemDefinition>("Vesk.Loader.ALoadItemDefinition").Base<ALoaderDefinition>().Abstract();
    registry.Register<LoadGroupDefinition>("Vesk.Loader.LoadGroupDefinition").Base<ALoaderDefinition>().Factory();
    registry.Register<LoadSetupDefinition>("Vesk.Loader.LoadSetupDefinition")
        .Base<ALoaderDefinition>()
        .Interface<Vesk::Utils::IRuntimeDefineRefreshable>()
        .Factory();
    // Being an ILoadFinalizer itself, it can stand wherever one is expected, even inside another
    // sequential finalizer's list. IAssetFieldReader is listed because the class fills that list
    // in ReadFields.
    registry.Register<SequentialLoadFinalizer>("Vesk.Loader.SequentialLoadFinalizer")
        .Interface<ILoadFinalizer>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Vesk::Loader
