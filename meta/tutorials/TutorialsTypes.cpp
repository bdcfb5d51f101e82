/*
 * Describes the tutorial classes to the type registry, giving each a name string, its base or
 * interfaces and, for those that are to be created through the registry, a factory. One call to
 * RegisterTutorialsTypes does it all, group by group: steps and controllers, events, waits,
 * actions, a condition, the window and the hand guide. The names are written out as strings, so
 * renaming or moving a C++ class does not change its registered name.
 */
#include "meta/tutorials/TutorialsTypes.h"

#include <string>

#include "meta/tutorials/AddCurrencyAction.h"
#include "meta/tutorials/AddGearsToShopQueue.h"
#include "meta/tutorials/EquipItemTutorialDragHelper.h"
#include "meta/tutorials/EnableReferencedObject.h"
#include "meta/tutorials/IsScreenActiveCondition.h"
#include "meta/tutorials/ToggleLevelUIInteractibility.h"
#include "meta/tutorials/TogglePauseGameAction.h"
#include "meta/tutorials/TutorialController.h"
#include "meta/tutorials/TutorialEvents.h"
#include "meta/tutorials/TutorialHandGuideController.h"
#include "meta/tutorials/TutorialHighlightCornersController.h"
#include "meta/tutorials/TutorialStep.h"
#include "meta/tutorials/TutorialStepList.h"
#include "meta/tutorials/TutorialWindowController.h"
#include "meta/tutorials/TutorialsManager.h"
#include "meta/tutorials/WaitForAllWindowsClosed.h"
#include "meta/tutorials/WaitUntilLevelStateChanged.h"
#include "meta/tutorials/WaitUntilTowerDragged.h"
#include "core/events/IEvent.h"
#include "liveops/tutorials/ATutorialsManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterTutorialsTypes(Engine::TypeRegistry& types)
{
    using namespace Entities::Tutorial::Scripts;
    using Vesk::Tutorials::ATutorialWaitUntil;
    // Shared prefix, ending in a dot so that a class name can follow directly: the first
    // registration becomes "Entities.Tutorial.Scripts.TutorialStep". It leaves out the outer
    // Cogfront namespace.
    const std::string scripts = "Entities.Tutorial.Scripts.";
    types.Register<TutorialStep>(scripts + "TutorialStep").Base<Vesk::Tutorials::ATutorialStep>().Factory();
    // The empty angle brackets select the base template's default arguments, so the base
    // registered here is that one instantiation.
    types.Register<TutorialStepList>(scripts + "TutorialStepList")
        .Base<Vesk::Tutorials::ATutorialStepList<>>()
        .Factory();
    types.Register<TutorialController>(scripts + "TutorialController")
        .Base<Vesk::Tutorials::Detail::TutorialControllerCore>()
        .Factory();
    // Sits directly on MonoBehaviour and so lists the field reader interface itself.
    types.Register<TutorialHighlightCornersController>(scripts + "TutorialHighlightCornersController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<TutorialsManager>(scripts + "TutorialsManager")
        .Base<Vesk::Tutorials::ATutorialsManager>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // The events travel by value on the global event aggregator.
    types.Register<TutorialStepEnteredEvent>(scripts + "TutorialStepEnteredEvent")
        .AsValueType()
        .Interface<Vesk::Core::Events::IEvent>();
    // Like the other two events, it is registered as a value type with the event interface and
    // gets no factory.
    types.Register<TutorialCompletedEvent>(scripts + "TutorialCompletedEvent")
        .AsValueType()
        .Interface<Vesk::Core::Events::IEvent>();
    types.Register<EventTutorialTriggered>(scripts + "EventTutorialTriggered")
        .AsValueType()
        .Interface<Vesk::Core::Events::IEvent>();
    // The waits share ATutorialWaitUntil as their registered base, and the actions below share
    // ATutorialAction. A new wait or action needs its own line here with the matching base and a
    // factory.
    types.Register<WaitForAllWindowsClosed>(scripts + "WaitForAllWindowsClosed").Base<ATutorialWaitUntil>().Factory();
    types.Register<WaitUntilLevelStateChanged>(scripts + "WaitUntilLevelStateChanged")
        .Base<ATutorialWaitUntil>()
        .Factory();
    types.Register<WaitUntilTowerDragged>(scripts + "WaitUntilTowerDragged").Base<ATutorialWaitUntil>().Factory();
    using Vesk::Tutorials::ATutorialAction;
    types.Register<AddCurrencyAction>(scripts + "AddCurrencyAction").Base<ATutorialAction>().Factory();
    types.Register<AddGearsToShopQueue>(scripts + "AddGearsToShopQueue").Base<ATutorialAction>().Factory();
    types.Register<EnableReferencedObject>(scripts + "EnableReferencedObject").Base<ATutorialAction>().Factory();
    types.Register<ToggleLevelUIInteractibility>(scripts + "ToggleLevelUIInteractibility")
        .Base<ATutorialAction>()
        .Factory();
    types.Register<TogglePauseGameAction>(scripts + "TogglePauseGameAction").Base<ATutorialAction>().Factory();

    // Registered under the general ABoolCondition base rather than a tutorial one, although its
    // name carries the tutorial prefix.
    types.Register<IsScreenActiveCondition>(scripts + "IsScreenActiveCondition")
        .Base<Vesk::Conditions::ABoolCondition>()
        .Factory();
    // Lives in the window scripts' namespace, so its full name is spelled out instead of using the
    // prefix. The base given is BaseWindowController, not the WindowController template that the
    // class names as its direct base.
    types
        .Register<Entities::View::Window::Scripts::TutorialWindowController>(
            "Entities.View.Window.Scripts.TutorialWindowController")
        .Base<Vesk::View::BaseWindowController>()
        .Factory();

    using Entities::Tutorials::ITutorialHandGuideController;
    using Entities::Tutorials::TutorialHandGuideController;
    // From here on the namespace is Entities.Tutorials, with an "s" and without "Scripts", so the
    // shared prefix would give wrong names. This entry is an interface only and has no factory;
    // TutorialHandGuideController below is the class registered as implementing it.
    types.Register<ITutorialHandGuideController>("Entities.Tutorials.ITutorialHandGuideController").AsInterface();
    types.Register<Entities::Tutorials::EquipItemTutorialDragHelper>("Entities.Tutorials.EquipItemTutorialDragHelper")
        .Base<Vesk::Tutorials::TutorialDragHelper>()
        .Factory();
    types.Register<TutorialHandGuideController>("Entities.Tutorials.TutorialHandGuideController")
        .Base<Engine::MonoBehaviour>()
        .Interface<ITutorialHandGuideController>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Cogfront
