/*
 * Enters the bubble definitions, controllers, buttons, popup transform and manager in the type
 * registry, under names that share one prefix. Interfaces and abstract bases go in without a
 * factory, while concrete types get one. A base or interface from this namespace is registered
 * ahead of the types that refer to it.
 */
#include "presentation/infobubbles/InfoBubbleTypes.h"

#include "core/loader/ILoadable.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"
#include "presentation/infobubbles/InfoBubbleButton.h"
#include "presentation/infobubbles/InfoBubbleManager.h"
#include "presentation/infobubbles/InfoBubblePopupTransform.h"
#include "presentation/infobubbles/SimpleInfoBubbleController.h"
#include "presentation/infobubbles/UniversalInfoBubbleButton.h"
#include "presentation/infobubbles/UniversalInfoBubbleController.h"

namespace Vesk::InfoBubbles
{

void RegisterInfoBubbleTypes(Engine::TypeRegistry& registry)
{
    // Authored files name their type in "$type", for example
    // "Vesk.InfoBubbles.SimpleInfoBubbleDefinition", so a change to this prefix or to a name below
    // breaks the files that use it.
    const std::string root = "Vesk.InfoBubbles.";
    registry.Register<IInfoBubbleDefinition>(root + "IInfoBubbleDefinition").AsInterface();
    registry.Register<InfoBubbleDefinition>(root + "InfoBubbleDefinition")
        .Base<Data::AUniqueDefinition>()
        .Interface<IInfoBubbleDefinition>()
        .Factory();
    registry.Register<SimpleInfoBubbleDefinition>(root + "SimpleInfoBubbleDefinition")
        .Base<InfoBubbleDefinition>()
        .Factory();
    // The typed instantiations the controllers derive from in C++, such as
    // AInfoBubbleController<SimpleInfoBubbleDefinition>, get no entry here; the concrete
    // controllers name this default form as their base instead.
    registry.Register<AInfoBubbleController<>>(root + "AInfoBubbleController").Base<Engine::MonoBehaviour>().Abstract();
    registry.Register<SimpleInfoBubbleController>(root + "SimpleInfoBubbleController")
        .Base<AInfoBubbleController<>>()
        .Factory();
    registry.Register<UniversalInfoBubbleController>(root + "UniversalInfoBubbleController")
        .Base<AInfoBubbleController<>>()
        .Factory();
    registry.Register<AInfoBubbleButton>(root + "AInfoBubbleButton").Base<Engine::MonoBehaviour>().Abstract();
    registry.Register<InfoBubbleButton>(root + "InfoBubbleButton").Base<AInfoBubbleButton>().Factory();
    registry.Register<UniversalInfoBubbleButton>(root + "UniversalInfoBubbleButton")
        .Base<AInfoBubbleButton>()
        .Factory();
    registry.Register<IInfoBubblePopupTransform>(root + "IInfoBubblePopupTransform").AsInterface();
    registry.Register<InfoBubblePopupTransform>(root + "InfoBubblePopupTransform")
        .Base<Engine::MonoBehaviour>()
        .Interface<IInfoBubblePopupTransform>()
        .Factory();
    registry.Register<InfoBubbleManager>(root + "InfoBubbleManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Factory();
}

} // namespace Vesk::InfoBubbles
