/*
 * Adds the "ui" module entry and its dependency list to a type registry unless that key is already
 * there; the reboot registry stays untouched.
 */
#include "ui/UiModule.h"

#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::UI
{

void RegisterUiModule(Engine::TypeRegistry& types, Engine::RebootRegistry& /*reboots*/)
{
    if (types.FindModule("ui") != nullptr)
        return;
    types.AddModule(Engine::ModuleInfo{
        "ui",
        "Vesk.UI",
        false,
        {"Engine.Platform", "Vesk.Core", "Vesk.Utils", "Vesk.Data", "Vesk.View", "Vesk.Progression"}});
}

} // namespace Vesk::UI
