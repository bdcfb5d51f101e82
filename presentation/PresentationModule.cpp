#include "presentation/PresentationModule.h"

#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"
#include "presentation/PresentationTypes.h"
#include "presentation/localization/LocalizationPreloader.h"
#include "presentation/visualpresets/VisualPresetTypes.h"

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
        {"Engine.Platform", "Vesk.Core", "Vesk.Utils", "Vesk.Data", "Vesk.View", "Vesk.Progression", "Vesk.UI"}});
    // The start-up load item of localization, authored as {"$type": "Vesk.Localization.LocalizationPreloader"}.
    types.Register<Localization::LocalizationPreloader>("Vesk.Localization.LocalizationPreloader")
        .Interface<Loader::ILoadable>()
        .Factory();
    RegisterPresentationTypes(types);
    VisualPresets::RegisterVisualPresetTypes(types);
}

} // namespace Vesk::Presentation
