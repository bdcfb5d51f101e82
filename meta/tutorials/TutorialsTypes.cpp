#include "meta/tutorials/TutorialsTypes.h"

#include <string>

#include "meta/tutorials/EnableReferencedObject.h"
#include "meta/tutorials/ToggleLevelUIInteractibility.h"
#include "meta/tutorials/TogglePauseGameAction.h"
#include "meta/tutorials/TutorialHandGuideController.h"
#include "meta/tutorials/WaitForAllWindowsClosed.h"
#include "meta/tutorials/WaitUntilLevelStateChanged.h"
#include "meta/tutorials/WaitUntilTowerDragged.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterTutorialsTypes(Engine::TypeRegistry& types)
{
    using namespace Entities::Tutorial::Scripts;
    using Vesk::Tutorials::ATutorialWaitUntil;
    const std::string scripts = "Entities.Tutorial.Scripts.";
    types.Register<WaitForAllWindowsClosed>(scripts + "WaitForAllWindowsClosed").Base<ATutorialWaitUntil>().Factory();
    types.Register<WaitUntilLevelStateChanged>(scripts + "WaitUntilLevelStateChanged")
        .Base<ATutorialWaitUntil>()
        .Factory();
    types.Register<WaitUntilTowerDragged>(scripts + "WaitUntilTowerDragged").Base<ATutorialWaitUntil>().Factory();
    using Vesk::Tutorials::ATutorialAction;
    types.Register<EnableReferencedObject>(scripts + "EnableReferencedObject").Base<ATutorialAction>().Factory();
    types.Register<ToggleLevelUIInteractibility>(scripts + "ToggleLevelUIInteractibility")
        .Base<ATutorialAction>()
        .Factory();
    types.Register<TogglePauseGameAction>(scripts + "TogglePauseGameAction").Base<ATutorialAction>().Factory();

    using Entities::Tutorials::ITutorialHandGuideController;
    using Entities::Tutorials::TutorialHandGuideController;
    types.Register<ITutorialHandGuideController>("Entities.Tutorials.ITutorialHandGuideController").AsInterface();
    types.Register<TutorialHandGuideController>("Entities.Tutorials.TutorialHandGuideController")
        .Base<Engine::MonoBehaviour>()
        .Interface<ITutorialHandGuideController>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Cogfront
