/*
 * Enters the cheats panel's types into the type registry under their full names. Settings and
 * presets are registered as scriptable objects, which are loaded as data, while the button, the
 * panel view and the text preview popup are registered as components.
 */
#include "utils/cheats/CheatTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "utils/cheats/CheatsPresets.h"
#include "utils/cheats/ui/CheatsPanelViews.h"
#include "utils/cheats/ui/OpenCheatsButton.h"
#include "utils/cheats/ui/textpreview/TextPreviewPopupController.h"

namespace Vesk::Debugging::Cheats
{

void RegisterCheatTypes(Engine::TypeRegistry& types)
{
    types.Register<CheatsSettings>("Vesk.Debugging.Cheats.CheatsSettings").Base<Engine::ScriptableObject>().Factory();
    // Marked abstract instead of being given a factory, so it serves as a base and is not itself
    // creatable.
    types.Register<ACheatsGUIPreset>("Vesk.Debugging.Cheats.ACheatsGUIPreset")
        .Base<Engine::ScriptableObject>()
        .Abstract();
    // Names the abstract preset as its base, not ScriptableObject directly, so the registered
    // chain follows the class hierarchy.
    types.Register<CheatsUIPreset>("Vesk.Debugging.Cheats.CheatsUIPreset").Base<ACheatsGUIPreset>().Factory();
    types.Register<TextPreviewPopupPreset>("Vesk.Debugging.Cheats.TextPreviewPopupPreset")
        .Base<Engine::ScriptableObject>()
        .Factory();
    types.Register<UI::OpenCheatsButton>("Vesk.Debugging.Cheats.UI.OpenCheatsButton")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types.Register<UI::CheatsPanelView>("Vesk.Debugging.Cheats.UI.CheatsPanelView")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types
        .Register<UI::TextPreview::TextPreviewPopupController>(
            "Vesk.Debugging.Cheats.UI.TextPreview.TextPreviewPopupController")
        .Base<Engine::MonoBehaviour>()
        .Factory();
}

} // namespace Vesk::Debugging::Cheats
