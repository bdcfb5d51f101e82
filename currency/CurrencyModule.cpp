/*
 * Registers the currency module and its types with a type registry, after the presentation module
 * it builds on. The module entry goes in first, and then one registration function per area adds
 * its types. The entry doubles as the marker that the work is done, so a repeated call adds
 * nothing of the currency part. The reboot registry is only passed on to the presentation module.
 */
#include "currency/CurrencyModule.h"

#include "presentation/PresentationModule.h"

#include "currency/displays/CurrencyDisplaysTypes.h"
#include "currency/flyin/CurrencyFlyInTypes.h"
#include "currency/model/CurrencyTypes.h"
#include "currency/overlay/CurrencyOverlayTypes.h"
#include "currency/regeneration/RegenerationTypes.h"
#include "currency/sounds/CurrencySoundsTypes.h"
#include "currency/view/CurrencyViewTypes.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::CurrencySystem
{

void RegisterCurrencyModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    Vesk::Presentation::RegisterPresentationModule(types, reboots);
    // This check sits after the presentation call, so a repeated call still reaches that
    // registration and skips only what follows.
    if (types.FindModule("currency") != nullptr)
        return;
    // The save file's type markers are found by the type-name binder in modules that see the data module.
    types.AddModule(Engine::ModuleInfo{"currency",
                                       "Vesk.CurrencySystem",
                                       false,
                                       {"Engine.Platform", "Vesk.Core", "Vesk.Utils", "Vesk.Data", "Vesk.View",
                                        "Vesk.Progression", "Vesk.UI", "Vesk.Presentation"}});
    RegisterCurrencyTypes(types);
    RegisterCurrencyViewTypes(types);
    View::RegisterCurrencyDisplaysTypes(types);
    RegisterRegenerationTypes(types);
    Sounds::RegisterCurrencySoundsTypes(types);
    CurrencyFlyIn::RegisterCurrencyFlyInTypes(types);
    Overlay::RegisterCurrencyOverlayTypes(types);
}

} // namespace Vesk::CurrencySystem
