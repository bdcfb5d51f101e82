/*
 * Switches scene objects, components and animators by the toggle's state. Each UpdateState locks
 * its weak targets and skips those that are gone.
 */
#include "ui/statecontrols/toggles/ToggleObjects.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::StateControls::Toggle
{

namespace
{
void SetActive(const Engine::Weak<Engine::GameObject>& weakTarget, bool active)
{
    if (auto target = weakTarget.lock(); Engine::IsAlive(target))
        target->SetActive(active);
}
} // namespace

void ToggleActiveObjects::UpdateState(bool /*immediate*/)
{
    const auto& current = _state ? OnTargets : OffTargets;
    const auto& other = _state ? OffTargets : OnTargets;
    // Deactivating first matters for an object in both lists: it ends up active in either state.
    for (const auto& target : other)
        SetActive(target, false);
    for (const auto& target : current)
        SetActive(target, true);
}

void ToggleSceneObject::UpdateState(bool /*immediate*/)
{
    // The on-object is handled first, so if both fields name the same object, the off-object's
    // value wins.
    SetActive(OnSceneObject, _state);
    SetActive(OffSceneObject, !_state);
}

void ToggleBehaviour::UpdateState(bool /*immediate*/)
{
    if (auto target = TargetBehaviour.lock(); Engine::IsAlive(target))
        target->SetEnabled(_state);
}

void ToggleAnimator::SetState(bool state, bool immediate)
{
    // Read before the base call, since _state holds the new value afterwards.
    const bool wasOn = _state;
    AToggleableBehaviour::SetState(state, immediate);
    auto animator = TargetAnimator.lock();
    // Playing comes after the base has shown the state. Setting on while already on does not
    // restart: only false to true does.
    if (RestartAnimWhenTurnedOn && !wasOn && state && Engine::IsAlive(animator))
        animator->Play(StateName);
}

void ToggleAnimator::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AToggleableBehaviour::ReadFields(fields, context);
    context.Read(fields, "RestartAnimWhenTurnedOn", RestartAnimWhenTurnedOn);
    context.Read(fields, "StateName", StateName);
}

void ToggleAnimator::UpdateState(bool /*immediate*/)
{
    if (auto animator = TargetAnimator.lock(); Engine::IsAlive(animator))
        animator->SetEnabled(_state);
}

} // namespace Vesk::StateControls::Toggle
