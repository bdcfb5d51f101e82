/*
 * Turns presses and releases of a button into state changes of a weakly held behaviour. A press
 * that passes the checks sets a flag, and only then does the matching release act; both go through
 * Apply, which changes the state and signals the result. Actions set from code are validated by
 * throwing, those read from fields by reporting an error.
 */
#include "ui/widgets/buttons/ButtonWithToggleBehaviour.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/ui/events/PointerEventData.h"
#include "ui/EnumArguments.h"

namespace Vesk::CustomUI
{

namespace
{
// Relies on the enum values being contiguous from None (0) to False (3); a value added after False
// needs this bound moved.
bool IsKnown(ButtonWithToggleBehaviour::ActionType action)
{
    return action >= ButtonWithToggleBehaviour::ActionType::None &&
           action <= ButtonWithToggleBehaviour::ActionType::False;
}

void Validated(ButtonWithToggleBehaviour::ActionType action, const char* paramName,
               ButtonWithToggleBehaviour::ActionType& field)
{
    if (!IsKnown(action))
        UI::EnumArguments::ThrowOutOfRange(paramName, static_cast<int>(action));
    field = action;
}

bool IsPrimary(const Engine::PointerEventData& eventData)
{
    return eventData.button() == Engine::PointerEventData::InputButton::Left;
}
} // namespace

void ButtonWithToggleBehaviour::SetActionOnPress(ActionType action) { Validated(action, "action", m_ActionOnPress); }

void ButtonWithToggleBehaviour::SetActionOnRelease(ActionType action)
{
    Validated(action, "action", m_ActionOnRelease);
}

void ButtonWithToggleBehaviour::OnPointerDown(Engine::PointerEventData& eventData)
{
    Button::OnPointerDown(eventData);
    if (!IsPrimary(eventData) || !IsActive() || !IsInteractable())
        return;
    // Set even when the press action is None, so a release action still runs on its own.
    _pressApplied = true;
    Apply(m_ActionOnPress);
}

void ButtonWithToggleBehaviour::OnPointerUp(Engine::PointerEventData& eventData)
{
    Button::OnPointerUp(eventData);
    // Does not ask again whether the button is usable: one disabled while held still gets its
    // release action, so the behaviour is not left on.
    if (!IsPrimary(eventData) || !_pressApplied)
        return;
    _pressApplied = false;
    Apply(m_ActionOnRelease);
}

void ButtonWithToggleBehaviour::Apply(ActionType action)
{
    const auto behaviour = ToggleableBehaviour.lock();
    // Without a live behaviour or an action there is no state to report, so no signal is sent
    // either.
    if (!Engine::IsAlive(behaviour) || action == ActionType::None)
        return;
    switch (action)
    {
    case ActionType::Toggle:
        behaviour->SetState(!behaviour->State());
        break;
    case ActionType::True:
        behaviour->SetState(true);
        break;
    case ActionType::False:
        behaviour->SetState(false);
        break;
    case ActionType::None:
        break;
    }
    // Reads the state back, so listeners get what the behaviour holds after SetState.
    _onToggled.Dispatch(behaviour->State());
}

void ButtonWithToggleBehaviour::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Button::ReadFields(fields, context);
    const auto read = [&](const char* key, ActionType& field) {
        ActionType value = field;
        if (!context.Read(fields, key, value))
            return;
        if (IsKnown(value))
            field = value;
        else
            context.NonFatalError(key, "is no action type (" + std::to_string(static_cast<int>(value)) +
                                           "); the default is kept");
    };
    read("_ActionOnPress", m_ActionOnPress);
    read("_ActionOnRelease", m_ActionOnRelease);
}

} // namespace Vesk::CustomUI
