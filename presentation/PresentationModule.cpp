#include "presentation/PresentationModule.h"

#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Presentation
{

void RegisterPresentationModule(Engine::TypeRegistry& types, Engine::RebootRegistry& /*reboots*/)
{
    if (types.FindModule("presentation") != nullptr)
        return;
    types.AddModule(Engine::ModuleInfo{
        "presentation",
        "Vesk.Presentation",
        false,
        {"Engine.Platform", "Vesk.Core", "Vesk.Utils", "Vesk.Data", "Vesk.View", "Vesk.Progression"}});
}

} // namespace Vesk::Presentation
