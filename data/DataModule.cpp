#include "data/DataModule.h"

#include "data/definitions/UniqueDefinitionTypes.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Data
{

void RegisterDataModule(Engine::TypeRegistry& types, Engine::RebootRegistry& /*reboots*/)
{
    if (types.FindModule("data") != nullptr)
        return;
    types.AddModule(Engine::ModuleInfo{"data", "Vesk.Data", false, {"Engine.Platform", "Vesk.Core", "Vesk.Utils"}});

    // ---- Definitions with unique identifiers ----
    RegisterUniqueDefinitionTypes(types);
}

} // namespace Vesk::Data
