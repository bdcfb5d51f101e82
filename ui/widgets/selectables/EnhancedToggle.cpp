/*
 * Runs the toggle's own transition first, then forwards the state to additional data if present;
 * missing data is looked up again on each change.
 */
#include "ui/widgets/selectables/EnhancedToggle.h"

namespace Vesk::CustomUI
{

void EnhancedToggle::DoStateTransition(SelectionState state, bool instant)
{
    Toggle::DoStateTransition(state, instant);
    auto data = _data.lock();
    if (!Engine::IsAlive(data))
    {
        data = GetComponent<EnhancedSelectableAdditionalData>();
        _data = data;
    }
    if (Engine::IsAlive(data))
        data->DoStateTransition(state, instant);
}

} // namespace Vesk::CustomUI
