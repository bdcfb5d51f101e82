/*
 * Puts the UI layer into the engine's registries: the progression module first, then the "ui"
 * entry with its types, then the tween reboot entries. Types and reboot entries are guarded
 * separately, each by a mark in its own registry, so repeated calls do not add the UI part twice.
 */
#include "ui/UIModule.h"

#include "progression/ProgressionModule.h"

#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "ui/multiviews/MultiViewTypes.h"
#include "ui/notifications/NotificationTypes.h"
#include "ui/statecontrols/StateControlTypes.h"
#include "ui/tweens/TweenTypes.h"
#include "ui/widgets/atomicdisplays/AtomicDisplayTypes.h"
#include "ui/widgets/buttons/ButtonTypes.h"
#include "ui/widgets/layouts/LayoutTypes.h"
#include "ui/widgets/progress/ProgressTypes.h"
#include "ui/widgets/progressbars/ProgressBarTypes.h"
#include "ui/widgets/selectables/SelectableTypes.h"
#include "ui/widgets/variableviews/VariableViewTypes.h"

namespace Vesk::UI
{

// With one type registry and two reboot registries, the second call finds "ui" and skips the
// types, but MarkModule accepts the new reboot registry, so the tween entries go in there too.
void RegisterUIModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    // Stands outside both guards, so progression sees every pair of registries passed in; it comes
    // first because the "ui" entry lists Vesk.Progression as a dependency.
    Vesk::Progression::RegisterProgressionModule(types, reboots);
    if (types.FindModule("ui") == nullptr)
    {
        types.AddModule(Engine::ModuleInfo{
            "ui",
            "Vesk.UI",
            false,
            {"Engine.Platform", "Vesk.Core", "Vesk.Utils", "Vesk.Data", "Vesk.View", "Vesk.Progression"}});

        // ---- State controls ----
        StateControls::RegisterStateControlTypes(types);
        // ---- Tweens ----
        Tweens::RegisterTweenTypes(types);
        // ---- Multi-views ----
        MultiViews::RegisterMultiViewTypes(types);
        // ---- In-game notifications ----
        InGameNotifications::RegisterNotificationTypes(types);
        // ---- Progress controllers and fills ----
        CustomUI::RegisterProgressTypes(types);
        // ---- Layouts, gradients and the auto-scroller ----
        CustomUI::RegisterLayoutTypes(types);
        // ---- Atomic displays and variable views ----
        CustomUI::RegisterAtomicDisplayTypes(types);
        CustomUI::RegisterVariableViewTypes(types);
        // ---- Buttons and selectables ----
        CustomUI::RegisterButtonTypes(types);
        CustomUI::RegisterSelectableTypes(types);
        // ---- Progress bars ----
        CustomUI::RegisterProgressBarTypes(types);
    }

    // ---- Reboot marks ----
    if (reboots.MarkModule("ui"))
        Tweens::RegisterTweenRebootEntries(reboots);
}

} // namespace Vesk::UI
