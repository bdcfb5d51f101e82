/*
 * Describes the tutorial classes to the engine's type registry, each under a name made of a common
 * prefix and its class name. `RegisterTutorialTypes` is the way in: it builds the prefix, hands it
 * to two local helpers for the flow and flag types, then registers wait conditions, scene
 * references, spotlight and bubble types itself. Each chain names the bases or interfaces the
 * registry should know and ends by marking the type as abstract, as an interface or as creatable
 * through a factory.
 */
#include "liveops/tutorials/TutorialTypes.h"

#include <string>

#include "core/loader/ILoadable.h"
#include "data/definitiontranslation/DefinitionTranslationTypes.h"
#include "liveops/api/ATutorialSceneObjectReference.h"
#include "liveops/tutorials/ATutorialAction.h"
#include "liveops/tutorials/ATutorialController.h"
#include "liveops/tutorials/ATutorialStep.h"
#include "liveops/tutorials/ATutorialStepList.h"
#include "liveops/tutorials/ATutorialsManager.h"
#include "liveops/tutorials/TutorialBubbleController.h"
#include "liveops/tutorials/TutorialConditions.h"
#include "liveops/tutorials/TutorialFlag.h"
#include "liveops/tutorials/TutorialOverlays.h"
#include "liveops/tutorials/TutorialSceneObjectReferences.h"
#include "liveops/tutorials/TutorialSpotlightController.h"
#include "liveops/tutorials/TutorialStartTriggers.h"
#include "liveops/tutorials/TutorialWaitUntils.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Tutorials
{

namespace
{

// The steps, step lists, controllers and manager, and the start triggers.
void RegisterTutorialFlowTypes(Engine::TypeRegistry& types, const std::string& prefix)
{
    // The registered name is a separate string from the C++ class name, so renaming the class
    // leaves the registered name as it was until the literal is changed too.
    types.Register<ATutorialAction>(prefix + "ATutorialAction").Interface<Engine::IAssetFieldReader>().Abstract();
    types.Register<ATutorialStep>(prefix + "ATutorialStep").Interface<Engine::IAssetFieldReader>().Abstract();
    // The empty angle brackets select the template's default arguments; the registered name
    // carries no arguments.
    types.Register<ATutorialStepList<>>(prefix + "ATutorialStepList")
        .Base<Engine::ScriptableObject>()
        .Interface<Engine::IAuthoringValidation>()
        .Abstract();
    types.Register<ATutorialController<>>(prefix + "ATutorialController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    // The class lives in the nested `Detail` namespace, but its registered name uses the plain
    // prefix without it.
    types.Register<Detail::TutorialControllerCore>(prefix + "TutorialControllerCore")
        .Base<ATutorialController<>>()
        .Abstract();
    types.Register<ATutorialsManager>(prefix + "ATutorialsManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    // The base named here is registered later, in `RegisterTutorialTypes`, after this helper has
    // returned. Keep that in mind before making a registration depend on its base being present.
    types.Register<ATutorialStartTrigger>(prefix + "ATutorialStartTrigger")
        .Base<ATutorialReferencesAssigner>()
        .Abstract();
    types.Register<TriggerTutorialOnShow>(prefix + "TriggerTutorialOnShow").Base<ATutorialStartTrigger>().Factory();
}

// The completion flags, their action and the tutorial conditions.
void RegisterTutorialFlagTypes(Engine::TypeRegistry& types, const std::string& prefix)
{
    types.Register<TutorialFlag>(prefix + "TutorialFlag")
        .Base<Saving::DefinitionTranslation::SavedDefinition>()
        .Factory();
    // Goes through the definitions translator's own helper instead of `types.Register`. The helper
    // returns a builder as well, so the chain still has to end in `Factory()`.
    Saving::DefinitionTranslation::RegisterDefinitionsTranslator<TutorialFlagsTranslator>(
        types, prefix + "TutorialFlagsTranslator")
        .Factory();
    // The base comes from `RegisterTutorialFlowTypes`, which runs first.
    types.Register<MarkTutorialFlagCompleted>(prefix + "MarkTutorialFlagCompleted").Base<ATutorialAction>().Factory();
    types.Register<IsTutorialFlagCompleted>(prefix + "IsTutorialFlagCompleted")
        .Base<Conditions::ABoolCondition>()
        .Factory();
    types.Register<IsTutorialActiveCondition>(prefix + "IsTutorialActiveCondition")
        .Base<Conditions::ABoolCondition>()
        .Factory();
    types.Register<HasUncompletedTutorialsCondition>(prefix + "HasUncompletedTutorialsCondition")
        .Base<Conditions::ABoolCondition>()
        .Factory();
    types.Register<IsTutorialReadyCondition>(prefix + "IsTutorialReadyCondition")
        .Base<Conditions::ABoolCondition>()
        .Factory();
    types.Register<AIntReference>(prefix + "AIntReference").Interface<Engine::IAssetFieldReader>().Abstract();
    // Registered as an `AIntReference`, not as a boolean condition like the classes above, despite
    // its name.
    types.Register<RemoteConfigTutorialCondition>(prefix + "RemoteConfigTutorialCondition")
        .Base<AIntReference>()
        .Factory();
    // Implements `ICondition` directly instead of deriving from `ABoolCondition`, so it declares
    // the field reading interface itself.
    types.Register<TutorialCondition>(prefix + "TutorialCondition")
        .Interface<Conditions::ICondition>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace

void RegisterTutorialTypes(Engine::TypeRegistry& types)
{
    // The trailing dot belongs to the prefix, as nothing else separates the parts:
    // "Vesk.Tutorials." and "TutorialFlag" give "Vesk.Tutorials.TutorialFlag".
    const std::string prefix = "Vesk.Tutorials.";
    RegisterTutorialFlowTypes(types, prefix);
    RegisterTutorialFlagTypes(types, prefix);
    // The field reading interface is declared once on this base; the four kinds below name only
    // the base, matching their C++ inheritance.
    types.Register<ATutorialWaitUntil>(prefix + "ATutorialWaitUntil").Interface<Engine::IAssetFieldReader>().Abstract();
    types.Register<TutorialWaitUntilShow>(prefix + "TutorialWaitUntilShow").Base<ATutorialWaitUntil>().Factory();
    types.Register<TutorialWaitUntilHide>(prefix + "TutorialWaitUntilHide").Base<ATutorialWaitUntil>().Factory();
    types.Register<WaitUntilWindow>(prefix + "WaitUntilWindow").Base<ATutorialWaitUntil>().Factory();
    types.Register<TutorialCompoundWaitUntil>(prefix + "TutorialCompoundWaitUntil")
        .Base<ATutorialWaitUntil>()
        .Factory();

    // References are scriptable objects, while the assigners below are view behaviours, so the two
    // families share no registered base.
    types.Register<ATutorialSceneObjectReference>(prefix + "ATutorialSceneObjectReference")
        .Base<Engine::ScriptableObject>()
        .Abstract();
    types.Register<TutorialGameObjectReference>(prefix + "TutorialGameObjectReference")
        .Base<ATutorialSceneObjectReference>()
        .Factory();
    // Also the base of `ATutorialStartTrigger`, so a change here reaches the start triggers as
    // well as the awake assigner.
    types.Register<ATutorialReferencesAssigner>(prefix + "ATutorialReferencesAssigner")
        .Base<View::AViewBehaviour>()
        .Abstract();
    types.Register<TutorialAwakeReferencesAssigner>(prefix + "TutorialAwakeReferencesAssigner")
        .Base<ATutorialReferencesAssigner>()
        .Factory();

    // An interface entry has neither base nor factory: it can be named as a type but not created.
    types.Register<INonCanvasSpotlightTarget>(prefix + "INonCanvasSpotlightTarget").AsInterface();
    types.Register<TutorialSpotlightController>(prefix + "TutorialSpotlightController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // Unlike the spotlight controller and the drag helper around it, this one is not declared as a
    // reader of authored fields.
    types.Register<TutorialPointerEventListener>(prefix + "TutorialPointerEventListener")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types.Register<TutorialDragHelper>(prefix + "TutorialDragHelper")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<ITutorialBubbleStep>(prefix + "ITutorialBubbleStep").AsInterface();
    types.Register<TutorialBubbleController>(prefix + "TutorialBubbleController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Vesk::Tutorials
