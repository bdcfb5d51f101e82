/*
 * Routes left clicks through the same method as presses from code, so both pass one check before
 * dispatching.
 */
#include "platform/ui/Button.h"

#include "platform/ui/events/PointerEventData.h"

namespace Engine
{

void Button::Press()
{
    if (IsActive() && IsInteractable())
        _onClick.Dispatch();
}

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button() == PointerEventData::InputButton::Left)
        Press();
}

} // namespace Engine
