/*
 * Enters the settings classes into the engine's type registry, giving each its registered name and
 * base, and both switches the field-reading interface as well. Every type gets a factory except
 * the shared base of the setting buttons, which is abstract.
 */
#include "meta/settings/SettingsTypes.h"

#include <string>

#include "meta/settings/AToggleSettingButton.h"
#include "meta/settings/ChangeNameWindowController.h"
#include "meta/settings/SettingsWindowController.h"
#include "meta/settings/ToggleSoundButton.h"
#include "meta/settings/ToggleVibrationsButton.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterSettingsTypes(Engine::TypeRegistry& types)
{
    types.Register<ChangeNameWindowController>("Cogfront.ChangeNameWindowController")
        .Base<Vesk::View::BaseWindowController>()
        .Factory();

    using namespace Entities::View::Window::Scripts::Settings;
    const std::string settings = "Entities.View.Window.Scripts.Settings.";
    // Abstract, so it gets no factory of its own; ToggleVibrationsButton names it as its base
    // below, while ToggleSoundButton goes straight to MonoBehaviour.
    types.Register<AToggleSettingButton>(settings + "AToggleSettingButton").Base<Engine::MonoBehaviour>().Abstract();
    types.Register<SettingsWindowController>(settings + "SettingsWindowController")
        .Base<Vesk::View::BaseWindowController>()
        .Factory();
    types.Register<ToggleSoundButton>(settings + "ToggleSoundButton")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<ToggleVibrationsButton>(settings + "ToggleVibrationsButton")
        .Base<AToggleSettingButton>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Cogfront
