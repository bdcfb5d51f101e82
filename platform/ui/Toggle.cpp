/*
 * Holds an on/off state and stores it before telling listeners, so they read the new one; a left
 * click goes through the same setter, while reading fields changes the state silently.
 */
#include "platform/ui/Toggle.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/ui/events/PointerEventData.h"

namespace Engine
{

void Toggle::SetIsOn(bool value)
{
    if (value == _isOn)
        return;
    _isOn = value;
    _onValueChanged.Dispatch(_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button() == PointerEventData::InputButton::Left && IsActive() && IsInteractable())
        SetIsOn(!_isOn);
}

void Toggle::ReadFields(const Json& fields, AssetLoadContext& context)
{
    Selectable::ReadFields(fields, context);
    context.Read(fields, "isOn", _isOn);
}

} // namespace Engine
