/*
 * Enters three classes in the type registry, each under a name written out as a string, with its
 * base and a factory. Renaming a class in C++ therefore leaves its registered name unchanged.
 */
#include "gameplay/navigation/NavigationTypes.h"

#include "gameplay/navigation/HoldableButton.h"
#include "gameplay/navigation/NavigationScreenDefinition.h"
#include "gameplay/navigation/ScreenController.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterNavigationTypes(Engine::TypeRegistry& types)
{
    types.Register<NavigationScreenDefinition>("Cogfront.NavigationScreenDefinition")
        .Base<Vesk::View::AddressableScreenDefinition>()
        .Factory();
    types.Register<ScreenController>("Cogfront.ScreenController").Base<Vesk::View::BaseScreenController>().Factory();
    types.Register<HoldableButton>("Cogfront.HoldableButton").Base<Engine::Button>().Factory();
}

} // namespace Cogfront
