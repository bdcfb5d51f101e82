/*
 * Describes the multi-view types to the type registry, each with a full name, a base and either a
 * factory or an abstract mark. The bases that belong to this group are registered ahead of the
 * types that name them.
 */
#include "ui/multiviews/MultiViewTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"
#include "ui/multiviews/ChangeMultiViewStateButton.h"
#include "ui/multiviews/MultiViewActivateComponent.h"
#include "ui/multiviews/MultiViewAnchoredPositionComponent.h"
#include "ui/multiviews/MultiViewCanvasGroupAlphaComponent.h"
#include "ui/multiviews/MultiViewPresetTweenComponent.h"

namespace Vesk::UI::MultiViews
{

void RegisterMultiViewTypes(Engine::TypeRegistry& registry)
{
    // Joined to each name below, as in "Vesk.UI.MultiViews.MultiViewStateID".
    const std::string root = "Vesk.UI.MultiViews.";
    registry.Register<MultiViewStateID>(root + "MultiViewStateID")
        .Base<DataStructures::ScriptableIDs::ScriptableID>()
        .Factory();
    // Names ScriptableObject as the base, not the ScriptableIDCollection template that the class
    // derives from directly.
    registry.Register<MultiViewDefinition>(root + "MultiViewDefinition").Base<Engine::ScriptableObject>().Factory();
    registry.Register<MultiViewMasterController>(root + "MultiViewMasterController")
        .Base<View::AViewBehaviour>()
        .Factory();
    // This type and the next two have no factory; they are registered as the bases that the
    // concrete components name.
    registry.Register<AMultiViewComponent>(root + "AMultiViewComponent").Base<View::AViewBehaviour>().Abstract();
    registry.Register<AMultiViewStateComponent>(root + "AMultiViewStateComponent")
        .Base<AMultiViewComponent>()
        .Abstract();
    registry.Register<AMultiViewTweenComponent>(root + "AMultiViewTweenComponent")
        .Base<AMultiViewStateComponent>()
        .Abstract();
    registry.Register<MultiViewCanvasGroupAlphaComponent>(root + "MultiViewCanvasGroupAlphaComponent")
        .Base<AMultiViewTweenComponent>()
        .Factory();
    registry.Register<MultiViewAnchoredPositionComponent>(root + "MultiViewAnchoredPositionComponent")
        .Base<AMultiViewTweenComponent>()
        .Factory();
    // Sits directly on AMultiViewComponent, because it chooses by the state itself and not by
    // visible or hidden.
    registry.Register<MultiViewPresetTweenComponent>(root + "MultiViewPresetTweenComponent")
        .Base<AMultiViewComponent>()
        .Factory();
    // The class has two parents, so the field reader interface is stated in addition to the base.
    registry.Register<ChangeMultiViewStateButton>(root + "ChangeMultiViewStateButton")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    registry.Register<MultiViewActivateComponent>(root + "MultiViewActivateComponent")
        .Base<AMultiViewStateComponent>()
        .Factory();
}

} // namespace Vesk::UI::MultiViews
