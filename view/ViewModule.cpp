/*
 * Registers the view module on top of the data module, which goes first because the view's entry
 * lists it as a dependency.
 */
#include "view/ViewModule.h"

#include "data/DataModule.h"

#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "view/ViewTypes.h"

namespace Vesk::View
{

void RegisterViewModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    Vesk::Data::RegisterDataModule(types, reboots);
    // Checked apart from the reboot marks, so a new reboot registry still gets its entries when
    // the types are already known.
    if (types.FindModule("view") == nullptr)
    {
        types.AddModule(Engine::ModuleInfo{
            "view", "Vesk.View", false, {"Engine.Platform", "Vesk.Core", "Vesk.Utils", "Vesk.Data"}});

        // ---- Screens, windows and their load finalizers ----
        RegisterViewTypes(types);
    }

    // ---- Reboot marks ----
    if (reboots.MarkModule("view"))
        RegisterViewRebootEntries(reboots);
}

} // namespace Vesk::View
