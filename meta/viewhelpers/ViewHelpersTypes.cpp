/*
 * Enters the view helper classes in a type registry, each with a name, a base type and, unless it
 * is abstract, a factory. The bases named here are not always the direct C++ parents, since
 * intermediate templates are passed over.
 */
#include "meta/viewhelpers/ViewHelpersTypes.h"

#include <string>

#include "meta/viewhelpers/AViewBehaviourVariableSetter.h"
#include "meta/viewhelpers/ConditionEvaluateBehaviour.h"
#include "meta/viewhelpers/TweenAnimationTransitionOverlay.h"
#include "meta/viewhelpers/ViewLightBehaviour.h"
#include "meta/viewhelpers/ViewVisibilityRequirement.h"
#include "meta/viewhelpers/ViewportAnchor.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterViewHelpersTypes(Engine::TypeRegistry& types)
{
    using namespace Entities::View::General::Scripts;
    using Vesk::View::AViewBehaviour;
    // Shared prefix of the registered names, as in
    // "Entities.View.General.Scripts.ConditionalView"; it does not include the Cogfront namespace.
    const std::string scripts = "Entities.View.General.Scripts.";
    // Evaluate is pure virtual, so this type gets no factory; it is registered because
    // ConditionalView names it as its base.
    types.Register<ConditionEvaluateBehaviour>(scripts + "ConditionEvaluateBehaviour")
        .Base<AViewBehaviour>()
        .Abstract();
    types.Register<ConditionalView>(scripts + "ConditionalView").Base<ConditionEvaluateBehaviour>().Factory();
    types.Register<ViewVisibilityRequirement>(scripts + "ViewVisibilityRequirement")
        .Base<Vesk::Unlockables::ABoolRequirement>()
        .Factory();
    // The anchor inherits the field reader beside its responsive base, so the interface is listed
    // separately.
    types.Register<ViewportAnchor>(scripts + "ViewportAnchor")
        .Base<Vesk::CameraUtils::AResponsiveBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    using Vesk::StateControls::StateChange::AStateValuePreset;
    types.Register<ViewportAnchorOffsetStatePreset>(scripts + "ViewportAnchorOffsetStatePreset")
        .Base<AStateValuePreset<>>()
        .Factory();
    types.Register<ViewportAnchorPointStatePreset>(scripts + "ViewportAnchorPointStatePreset")
        .Base<AStateValuePreset<>>()
        .Factory();
    // The direct parent is AViewBehaviourVariableSetter<bool>; the entry names the class above
    // that template.
    types.Register<ViewBehaviourBoolVariableSetter>(scripts + "ViewBehaviourBoolVariableSetter")
        .Base<AViewBehaviour>()
        .Factory();
    // AServiceManager is passed over in the same way, leaving MonoBehaviour as the registered
    // base.
    types.Register<TweenAnimationTransitionOverlay>(scripts + "TweenAnimationTransitionOverlay")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types.Register<ViewLightBehaviour>(scripts + "ViewLightBehaviour").Base<AViewBehaviour>().Factory();
}

} // namespace Cogfront
