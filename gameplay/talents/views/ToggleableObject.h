#pragma once

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class Toggle;
} // namespace Engine

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Cogfront
{

/// Mirrors a UI toggle on a toggleable visual: every change of the toggle switches the visual to its value.
class ToggleableObject : public Engine::MonoBehaviour
{
public:
    /// Listens to `toggle` from now on (the old one is let go).
    void Setup(Engine::Ptr<Engine::Toggle> toggle,
               Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> behaviour);

protected:
    void OnDestroy() override;

private:
    void OnToggleChanged(bool value);

    Engine::Ptr<Engine::Toggle> assignedToggle;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> toggleBehaviour;
    Engine::Signal<bool>::Callback _onToggleChanged =
        Engine::Signal<bool>::Callback::Bind(this, &ToggleableObject::OnToggleChanged);
};

} // namespace Cogfront
