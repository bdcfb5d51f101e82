/*
 * Runs the button's own transition, then forwards the state to the additional data, which is
 * cached weakly and looked up again once it is gone.
 */
#include "ui/widgets/selectables/EnhancedButton.h"

#include "core/extensions/GameObjectExtensions.h"

namespace Vesk::CustomUI
{

void EnhancedButton::DoStateTransition(SelectionState state, bool instant)
{
    Button::DoStateTransition(state, instant);
    auto data = _data.lock();
    if (!Engine::IsAlive(data))
    {
        data = _inUse
                   ? Core::ExtensionMethods::GameObjectExtensions::GetOrAddComponent<EnhancedSelectableAdditionalData>(
                         gameObject())
                   : GetComponent<EnhancedSelectableAdditionalData>();
        _data = data;
    }
    if (Engine::IsAlive(data))
        data->DoStateTransition(state, instant);
}

void EnhancedButton::OnEnable()
{
    // Set before the base call, because enabling already runs a transition that may add the data.
    _inUse = true;
    Button::OnEnable();
}

void EnhancedButton::OnDisable()
{
    _inUse = false;
    Button::OnDisable();
}

} // namespace Vesk::CustomUI
