#include "liveops/tutorials/TutorialTypes.h"

#include <string>

#include "liveops/api/ATutorialSceneObjectReference.h"
#include "liveops/tutorials/TutorialBubbleController.h"
#include "liveops/tutorials/TutorialOverlays.h"
#include "liveops/tutorials/TutorialSceneObjectReferences.h"
#include "liveops/tutorials/TutorialSpotlightController.h"
#include "liveops/tutorials/TutorialWaitUntils.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Tutorials
{

void RegisterTutorialTypes(Engine::TypeRegistry& types)
{
    const std::string prefix = "Vesk.Tutorials.";
    types.Register<ATutorialWaitUntil>(prefix + "ATutorialWaitUntil").Interface<Engine::IAssetFieldReader>().Abstract();
    types.Register<TutorialWaitUntilShow>(prefix + "TutorialWaitUntilShow").Base<ATutorialWaitUntil>().Factory();
    types.Register<TutorialWaitUntilHide>(prefix + "TutorialWaitUntilHide").Base<ATutorialWaitUntil>().Factory();
    types.Register<WaitUntilWindow>(prefix + "WaitUntilWindow").Base<ATutorialWaitUntil>().Factory();
    types.Register<TutorialCompoundWaitUntil>(prefix + "TutorialCompoundWaitUntil")
        .Base<ATutorialWaitUntil>()
        .Factory();

    types.Register<ATutorialSceneObjectReference>(prefix + "ATutorialSceneObjectReference")
        .Base<Engine::ScriptableObject>()
        .Abstract();
    types.Register<TutorialGameObjectReference>(prefix + "TutorialGameObjectReference")
        .Base<ATutorialSceneObjectReference>()
        .Factory();
    types.Register<ATutorialReferencesAssigner>(prefix + "ATutorialReferencesAssigner")
        .Base<View::AViewBehaviour>()
        .Abstract();
    types.Register<TutorialAwakeReferencesAssigner>(prefix + "TutorialAwakeReferencesAssigner")
        .Base<ATutorialReferencesAssigner>()
        .Factory();

    types.Register<INonCanvasSpotlightTarget>(prefix + "INonCanvasSpotlightTarget").AsInterface();
    types.Register<TutorialSpotlightController>(prefix + "TutorialSpotlightController")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types.Register<TutorialPointerEventListener>(prefix + "TutorialPointerEventListener")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types.Register<TutorialDragHelper>(prefix + "TutorialDragHelper").Base<Engine::MonoBehaviour>().Factory();
    types.Register<ITutorialBubbleStep>(prefix + "ITutorialBubbleStep").AsInterface();
    types.Register<TutorialBubbleController>(prefix + "TutorialBubbleController")
        .Base<Engine::MonoBehaviour>()
        .Factory();
}

} // namespace Vesk::Tutorials
