/*
 * Registers the button types by name, each with its engine base class and a factory.
 */
#include "ui/widgets/buttons/ButtonTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "ui/widgets/buttons/ButtonWithToggleBehaviour.h"
#include "ui/widgets/buttons/RectButton.h"
#include "ui/widgets/buttons/ToggleObserverButton.h"

namespace Vesk::CustomUI
{

void RegisterButtonTypes(Engine::TypeRegistry& registry)
{
    registry.Register<ButtonWithToggleBehaviour>("Vesk.CustomUI.ButtonWithToggleBehaviour")
        .Base<Engine::Button>()
        .Factory();
    // Based on Graphic, not Button: it borrows only the click event type from Button and handles
    // clicks itself.
    registry.Register<RectButton>("Vesk.CustomUI.RectButton").Base<Engine::Graphic>().Factory();
    registry.Register<ToggleObserverButton>("Vesk.CustomUI.ToggleObserverButton")
        .Base<Engine::MonoBehaviour>()
        .Factory();
}

} // namespace Vesk::CustomUI
