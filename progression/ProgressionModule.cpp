/*
 * Adds the progression module's record to a type registry, then passes that registry to seven
 * registration functions, one per area of the module. The view module is registered first on every
 * call, and a lookup of the module's own name decides whether the rest runs. The reboot registry
 * is only handed on to the view module.
 */
#include "progression/ProgressionModule.h"

#include "view/ViewModule.h"

#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "progression/conditions/ConditionTypes.h"
#include "progression/controlexpressions/ControlExpressionTypes.h"
#include "progression/modifiers/ModifierTypes.h"
#include "progression/sequences/SequenceTypes.h"
#include "progression/taskqueue/TaskQueueTypes.h"
#include "progression/timers/TimerTypes.h"
#include "progression/unlockables/UnlockableTypes.h"

namespace Vesk::Progression
{

void RegisterProgressionModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    Vesk::View::RegisterViewModule(types, reboots);
    // A second call with the same registry ends here, so the types below are not registered twice.
    if (types.FindModule("progression") != nullptr)
        return;
    // Added ahead of the types: from here on the lookup above finds the name.
    types.AddModule(Engine::ModuleInfo{"progression",
                                       "Vesk.Progression",
                                       false,
                                       {"Engine.Platform", "Vesk.Core", "Vesk.Utils", "Vesk.Data", "Vesk.View"}});

    // ---- Conditions and the conditional load finalizer ----
    Conditions::RegisterConditionTypes(types);
    // ---- Requirements and unlockers ----
    Unlockables::RegisterUnlockableTypes(types);
    // ---- Control expressions ----
    ControlExpressions::RegisterControlExpressionTypes(types);
    // ---- Stat modifiers ----
    Modifiers::RegisterModifierTypes(types);
    // ---- Sequence actions and the global sequencer ----
    SequenceActions::RegisterSequenceTypes(types);
    // ---- Timers ----
    Timer::RegisterTimerTypes(types);
    // ---- Task queue ----
    TaskQueue::RegisterTaskQueueTypes(types);
}

} // namespace Vesk::Progression
