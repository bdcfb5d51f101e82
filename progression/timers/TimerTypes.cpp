/*
 * Enters the timer types in the registry through one function, each under its full name and with
 * the base and interfaces listed for it. The two interfaces are entered with AsInterface and no
 * factory; the concrete types end in Factory.
 */
#include "progression/timers/TimerTypes.h"

#include "core/globalmanager/IUpdateHandler.h"
#include "core/loader/ILoadable.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/MonoBehaviour.h"
#include "progression/timers/BaseTimerController.h"
#include "progression/timers/ITimeSpanFormatter.h"
#include "progression/timers/SimpleTimerView.h"
#include "progression/timers/TimerManager.h"
#include "progression/timers/TimerView.h"

namespace Vesk::Timer
{

void RegisterTimerTypes(Engine::TypeRegistry& registry)
{
    registry.Register<ITimerManager>("Vesk.Timer.ITimerManager").AsInterface();
    registry.Register<ITimeSpanFormatter>("Vesk.Timer.ITimeSpanFormatter").AsInterface();
    // ILoadable is not among the bases TimerManager's own declaration lists, yet it is named here
    // beside those it declares directly.
    registry.Register<TimerManager>("Vesk.Timer.TimerManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<ITimerManager>()
        .Interface<Core::GlobalManager::IUpdateHandler>()
        .Interface<Vesk::Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // Unlike the components around it, the handle is registered without a base type.
    registry.Register<TimerHandler>("Vesk.Timer.TimerHandler").Interface<Engine::IAssetFieldReader>().Factory();
    registry.Register<BaseTimerController>("Vesk.Timer.BaseTimerController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    registry.Register<TimeSpanDisplay>("Vesk.Timer.TimeSpanDisplay").Base<View::AViewBehaviour>().Factory();
    // Both views name TimeSpanDisplay as their base, not AViewBehaviour.
    registry.Register<SimpleTimerView>("Vesk.Timer.SimpleTimerView").Base<TimeSpanDisplay>().Factory();
    registry.Register<TimerView>("Vesk.Timer.TimerView").Base<TimeSpanDisplay>().Factory();
}

} // namespace Vesk::Timer
