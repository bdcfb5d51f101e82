/*
 * Turns pointer, selection and canvas group events into one visual state and shows it as a tint.
 * Each event handler only updates a flag and then asks for an evaluation, which ranks the flags
 * and calls DoStateTransition when the result differs from the stored state. Enabling and
 * disabling set the state directly and call the hook without that comparison, so the graphic is
 * brought in line at once. The groups' verdict is cached and has to be refreshed when the groups
 * or the parent change.
 */
#include "platform/ui/Selectable.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/PointerEventData.h"

namespace Engine
{

void Selectable::SetInteractable(bool value)
{
    if (value == _interactable)
        return;
    _interactable = value;
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const { return _interactable && _groupsAllowInteraction; }

void Selectable::Select()
{
    Ptr<EventSystem> eventSystem = EventSystem::current();
    // Skipped while the event system is in the middle of a selection change, so that one change
    // does not start another inside it.
    if (eventSystem && !eventSystem->alreadySelecting())
        eventSystem->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.button() != PointerEventData::InputButton::Left)
        return;
    // Down before the selection, so a press shows Pressed at once rather than Selected first.
    _isPointerDown = true;
    if (IsInteractable())
        if (Ptr<EventSystem> eventSystem = EventSystem::current(); eventSystem && !eventSystem->alreadySelecting())
            eventSystem->SetSelectedGameObject(gameObject(), eventData);
    // Still needed after selecting, since the selection may have been skipped. If OnSelect has
    // already shown Pressed, the state is equal and nothing happens twice.
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    if (eventData.button() != PointerEventData::InputButton::Left)
        return;
    _isPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData& eventData)
{
    (void)eventData;
    _isPointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData& eventData)
{
    (void)eventData;
    _isPointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData& eventData)
{
    (void)eventData;
    _hasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData& eventData)
{
    (void)eventData;
    _hasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

// The order of the tests is the ranking. A control that is held, selected and hovered is Pressed;
// on release it becomes Selected, and once deselected with the pointer still over it, Highlighted.
Selectable::SelectionState Selectable::EvaluateState() const
{
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (_isPointerDown)
        return SelectionState::Pressed;
    if (_hasSelection)
        return SelectionState::Selected;
    if (_isPointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState()
{
    // The flags are kept up to date by the handlers even when the control is inactive; only the
    // transition is held back.
    if (!IsActive())
        return;
    const SelectionState state = EvaluateState();
    if (state == _state)
        return;
    // Stored before the hook runs, so an override that reads the current state sees the new one,
    // and a nested evaluation finds no change and stops.
    _state = state;
    DoStateTransition(state, false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    if (_transition != Transition::ColorTint)
        return;
    Ptr<Graphic> graphic = targetGraphic();
    if (!Engine::IsAlive(graphic))
        return;
    Color tint = _colors.normalColor;
    switch (state)
    {
    case SelectionState::Normal:
        break;
    case SelectionState::Highlighted:
        tint = _colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        tint = _colors.pressedColor;
        break;
    case SelectionState::Selected:
        tint = _colors.selectedColor;
        break;
    case SelectionState::Disabled:
        tint = _colors.disabledColor;
        break;
    }
    graphic->CrossFadeColor(tint * _colors.colorMultiplier, instant ? 0.0f : _colors.fadeDuration, true, true);
}

void Selectable::RefreshGroupsAllowInteraction()
{
    GameObject* owner = gameObjectRaw();
    // Without an owner there is no group to forbid anything, so interaction counts as allowed.
    _groupsAllowInteraction = owner == nullptr || CanvasGroup::AllowsInteraction(*owner);
}

void Selectable::OnEnable()
{
    RefreshGroupsAllowInteraction();
    // The groups have to be refreshed first, because the state depends on them. The hook then runs
    // even if the state equals the stored one, with no fade.
    _state = EvaluateState();
    DoStateTransition(_state, true);
}

void Selectable::OnDisable()
{
    // Whatever the pointer did is forgotten: a control enabled again starts from its plain state.
    _isPointerInside = false;
    _isPointerDown = false;
    _hasSelection = false;
    // Normal is set outright, even for a control that is not interactable; OnEnable works out the
    // real state again.
    _state = SelectionState::Normal;
    DoStateTransition(_state, true);
}

void Selectable::OnCanvasGroupChanged()
{
    RefreshGroupsAllowInteraction();
    EvaluateAndTransitionToSelectionState();
}

// A new parent can put other canvas groups above the control, so the cached verdict may no longer
// hold.
void Selectable::OnTransformParentChanged() { OnCanvasGroupChanged(); }

void Selectable::ReadFields(const Json& fields, AssetLoadContext& context)
{
    // Written straight to the field without a transition; the state follows at the next
    // evaluation, such as the one in OnEnable.
    context.Read(fields, "interactable", _interactable);
    context.Read(fields, "transition", _transition, AssetLoadContext::OutOfRange::FailsAssetOutOfRange);
}

} // namespace Engine
