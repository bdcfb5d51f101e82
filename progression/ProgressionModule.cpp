#include "progression/ProgressionModule.h"

#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "progression/conditions/ConditionTypes.h"

namespace Vesk::Progression
{

void RegisterProgressionModule(Engine::TypeRegistry& types, Engine::RebootRegistry& /*reboots*/)
{
    if (types.FindModule("progression") != nullptr)
        return;
    types.AddModule(Engine::ModuleInfo{"progression",
                                       "Vesk.Progression",
                                       false,
                                       {"Engine.Platform", "Vesk.Core", "Vesk.Utils", "Vesk.Data", "Vesk.View"}});

    // ---- Conditions and the conditional load finalizer ----
    Conditions::RegisterConditionTypes(types);
}

} // namespace Vesk::Progression
