/*
 * Makes the selectable types known to the type registry, giving each its name, its base and, where
 * one can be created, a factory. Authored files use these names as "$type", so a changed name no
 * longer matches files that carry the old one.
 */
#include "ui/widgets/selectables/SelectableTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "ui/widgets/selectables/EnhancedButton.h"
#include "ui/widgets/selectables/EnhancedSelectableAdditionalData.h"
#include "ui/widgets/selectables/EnhancedToggle.h"
#include "ui/widgets/selectables/TweenSelectableTransition.h"
#include "ui/widgets/selectables/TweenSelectableTransitionPreset.h"

namespace Vesk::CustomUI
{

void RegisterSelectableTypes(Engine::TypeRegistry& registry)
{
    // Abstract and without a factory, since DoStateTransition is pure virtual; it is registered so
    // that concrete transitions can name it as their base.
    registry.Register<ASelectableTransition>("Vesk.CustomUI.ASelectableTransition")
        .Base<Engine::Object>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    registry.Register<TweenSelectableTransition>("Vesk.CustomUI.TweenSelectableTransition")
        .Base<ASelectableTransition>()
        .Factory();
    registry.Register<TweenSelectableTransitionPreset>("Vesk.CustomUI.TweenSelectableTransitionPreset")
        .Base<Engine::ScriptableObject>()
        .Factory();
    registry.Register<EnhancedSelectableAdditionalData>("Vesk.CustomUI.EnhancedSelectableAdditionalData")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    registry.Register<EnhancedButton>("Vesk.CustomUI.EnhancedButton").Base<Engine::Button>().Factory();
    registry.Register<EnhancedToggle>("Vesk.CustomUI.EnhancedToggle").Base<Engine::Toggle>().Factory();
}

} // namespace Vesk::CustomUI
