/*
 * Subscribes one stored callback to the assigned toggle and forwards each reported value to the
 * visual; Setup moves that subscription and OnDestroy ends it.
 */
#include "gameplay/talents/views/ToggleableObject.h"

#include "platform/ui/Toggle.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront
{

void ToggleableObject::Setup(Engine::Ptr<Engine::Toggle> toggle,
                             Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> behaviour)
{
    // The old toggle is released before the pointer is overwritten; afterwards it could no longer
    // be reached here, and its changes would still drive the new visual.
    if (Engine::IsAlive(assignedToggle))
        assignedToggle->onValueChanged().RemoveListener(_onToggleChanged);
    assignedToggle = std::move(toggle);
    toggleBehaviour = std::move(behaviour);
    if (Engine::IsAlive(assignedToggle))
        assignedToggle->onValueChanged().AddListener(_onToggleChanged);
}

void ToggleableObject::OnToggleChanged(bool value)
{
    if (Engine::IsAlive(toggleBehaviour))
        toggleBehaviour->SetState(value);
}

void ToggleableObject::OnDestroy()
{
    if (Engine::IsAlive(assignedToggle))
        assignedToggle->onValueChanged().RemoveListener(_onToggleChanged);
    MonoBehaviour::OnDestroy();
}

} // namespace Cogfront
