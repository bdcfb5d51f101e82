#pragma once

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Button.h"

namespace Cogfront
{

/// A short tap vibration (`Vibrator::VibratePop`) on every click of the button on the same object.
class VibrateOnButtonClicked : public Engine::MonoBehaviour
{
protected:
    /// Finds the button on the object and listens to its clicks (nothing without one).
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Button::ButtonClickedEvent::Callback Listener();
    void OnClick();

    Engine::Weak<Engine::Button> _button;
};

} // namespace Cogfront
