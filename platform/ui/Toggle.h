#pragma once

#include "platform/signals/Signal.h"
#include "platform/ui/Selectable.h"

namespace Engine
{

/// An on/off control. Changing `isOn` through `SetIsOn` dispatches `onValueChanged` with the new state; a click of
/// the primary pointer flips it while the toggle can be used.
class Toggle : public Selectable, public IPointerClickHandler
{
public:
    /// Whether the toggle is on.
    bool isOn() const { return _isOn; }
    /// Switches the toggle; dispatches `onValueChanged` when the state changed.
    void SetIsOn(bool value);
    /// Switches the toggle without dispatching.
    void SetIsOnWithoutNotify(bool value) { _isOn = value; }

    /// The check mark shown while on (held weakly); null when none.
    Ptr<Graphic> graphic() const { return _graphic.lock(); }
    /// Sets the check mark.
    void SetGraphic(const Ptr<Graphic>& graphic) { _graphic = graphic; }

    /// Dispatched with the new state after each change.
    Signal<bool>& onValueChanged() { return _onValueChanged; }

    /// A pointer click: flips `isOn` for the primary button when the toggle is active and interactable.
    void OnPointerClick(PointerEventData& eventData) override;

    /// Reads the control's fields and "isOn" (without dispatching).
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

private:
    bool _isOn = true;
    Signal<bool> _onValueChanged;
    Weak<Graphic> _graphic;
};

} // namespace Engine
