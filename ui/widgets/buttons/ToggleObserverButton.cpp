/*
 * Ties a button to an observed bool. A click writes the negated value and leaves the behaviour
 * alone; the behaviour follows in OnValueChanged, so a click and a write from elsewhere are shown
 * by the same path. Start adds the click listener and OnDestroy removes it.
 */
#include "ui/widgets/buttons/ToggleObserverButton.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"

namespace Vesk::CustomUI
{

Engine::Button::ButtonClickedEvent::Callback ToggleObserverButton::Listener()
{
    return Engine::Button::ButtonClickedEvent::Callback::BindWeak(SharedAs<ToggleObserverButton>(),
                                                                  &ToggleObserverButton::OnClick);
}

void ToggleObserverButton::Start()
{
    const auto button = Button.lock();
    if (!Engine::IsAlive(button))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Make(Name()) + "=> ToggleObserverButton missing reference");
        return;
    }
    button->onClick().AddListener(Listener());
    // Remembered apart from the public Button, which can be reassigned, so that OnDestroy takes
    // the listener off the button that received it.
    _listenedButton = button;
}

void ToggleObserverButton::OnDestroy()
{
    if (const auto button = _listenedButton.lock())
        button->onClick().RemoveListener(Listener());
    _listenedButton.reset();
    Button.reset();
}

void ToggleObserverButton::OnClick()
{
    bool value = false;
    if (TryGetObservedValue(value))
        TrySetObservedValue(!value);
}

void ToggleObserverButton::OnValueChanged(const bool& newValue, const bool& /*oldValue*/)
{
    if (const auto behaviour = ToggleableBehaviour.lock(); Engine::IsAlive(behaviour))
        behaviour->SetState(newValue);
}

} // namespace Vesk::CustomUI
