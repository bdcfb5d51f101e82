/*
 * Binds the global data classes to the stable names that asset files use in "$type", so the JSON
 * reader can find and build them. The function fills the registry it is given and keeps no state
 * of its own.
 */
#include "data/globaldata/GlobalDataTypes.h"

#include "core/definitions/EnhancedScriptableObject.h"
#include "core/loader/IDependencyRepresentative.h"
#include "core/loader/ILoadable.h"
#include "data/globaldata/GlobalData.h"
#include "data/globaldata/GlobalDataRecord.h"
#include "data/globaldata/GlobalDataRuntimeLoader.h"
#include "data/globaldata/IGlobalDataRegisteredCallback.h"
#include "data/globaldata/IGlobalDataUnregisteredCallback.h"
#include "data/globaldata/RequireGlobalDataAttribute.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Data
{

void RegisterGlobalDataTypes(Engine::TypeRegistry& types)
{
    // Interfaces and the attribute get no Factory, unlike the three concrete classes below.
    types.Register<IGlobalDataRegisteredCallback>("Vesk.Data.IGlobalDataRegisteredCallback").AsInterface();
    types.Register<IGlobalDataUnregisteredCallback>("Vesk.Data.IGlobalDataUnregisteredCallback").AsInterface();
    types.Register<RequireGlobalDataAttribute>("Vesk.Data.RequireGlobalDataAttribute");
    types.Register<GlobalDataRecord>("Vesk.Data.GlobalDataRecord").Interface<Engine::IAssetFieldReader>().Factory();
    types.Register<GlobalData>("Vesk.Data.GlobalData").Base<Core::Data::EnhancedScriptableObject>().Factory();
    // The loader is registered under both interfaces, so it can serve as a load item's target and
    // stand for the type it represents.
    types.Register<GlobalDataRuntimeLoader>("Vesk.Data.GlobalDataRuntimeLoader")
        .Interface<Loader::ILoadable>()
        .Interface<Loader::IDependencyRepresentative>()
        .Factory();
}

} // namespace Vesk::Data
