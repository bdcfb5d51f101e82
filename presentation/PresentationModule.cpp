/*
 * Brings the presentation layer's types into a type registry, with the UI module ahead of it. The
 * work is split among the registration functions of the single areas, called after the module
 * entry has been added. The reboot registry is only passed on to the UI module.
 */
#include "presentation/PresentationModule.h"

#include "ui/UIModule.h"

#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"
#include "presentation/PresentationTypes.h"
#include "presentation/atomicdisplays/PresetAtomicDisplayTypes.h"
#include "presentation/audio/AudioTypes.h"
#include "presentation/infobubbles/InfoBubbleTypes.h"
#include "presentation/localization/LocalizationPreloader.h"
#include "presentation/notifications/LocalizedNotificationTypes.h"
#include "presentation/visualpresets/VisualPresetTypes.h"

namespace Vesk::Presentation
{

void RegisterPresentationModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    Vesk::UI::RegisterUIModule(types, reboots);
    // Looks for the same id that the entry below adds, so a second call with this registry stops
    // here and registers no type twice. The UI module is asked for before this check, on each
    // call.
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
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    RegisterPresentationTypes(types);
    VisualPresets::RegisterVisualPresetTypes(types);
    UI::InGameNotifications::RegisterLocalizedNotificationTypes(types);
    InfoBubbles::RegisterInfoBubbleTypes(types);
    // The visual-preset atomic displays.
    CustomUI::RegisterPresetAtomicDisplayTypes(types);
    Audio::RegisterAudioTypes(types);
}

} // namespace Vesk::Presentation
