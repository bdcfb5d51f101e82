#pragma once

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Toggle.h"

namespace Cogfront
{

/// Binds the vibration switch to a settings toggle: the toggle shows the switch (without raising its change event),
/// and turning it on stores the switch and gives one confirmation pulse (500 ms at 150); turning it off only stores.
class VibrationsController : public Engine::MonoBehaviour
{
public:
    /// The toggle (a scene reference, bound in code before the first frame).
    Engine::Weak<Engine::Toggle> m_VibrationsToggle;

protected:
    /// Shows the switch and listens to the toggle (the reference is bound once the object exists).
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Signal<bool>::Callback Listener();
    void OnToggleChanged(bool state);

    Engine::Weak<Engine::Toggle> _listenedToggle;
};

} // namespace Cogfront
