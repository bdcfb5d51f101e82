#include "data/DataModule.h"

#include "data/globaldata/GlobalDataTypes.h"
#include "data/values/ValueTypeRegistration.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Data
{

void RegisterDataModule(Engine::TypeRegistry& types, Engine::RebootRegistry& /*reboots*/)
{
    if (types.FindModule("data") != nullptr)
        return;
    types.AddModule(Engine::ModuleInfo{"data", "Vesk.Data", false, {"Engine.Platform", "Vesk.Core", "Vesk.Utils"}});
    // `AUniqueDefinition` is registered by the core, whose loader definitions derive from it.
    Vesk::DataStructures::RegisterValueTypes(types);
    RegisterGlobalDataTypes(types);
}

} // namespace Vesk::Data
