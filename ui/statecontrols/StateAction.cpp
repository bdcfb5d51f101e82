/*
 * Carries out one authored step by switching on the behaviour and locking just the target that
 * behaviour uses. A missing or destroyed target makes the step do nothing.
 */
#include "ui/statecontrols/StateAction.h"

#include "platform/assets/AssetLoadContext.h"
#include "ui/EnumArguments.h"

namespace Vesk::StateControls::StateChange
{

void StateAction::Apply() const
{
    switch (Behaviour)
    {
    case StateBehaviour::None:
        return;
    case StateBehaviour::Activate:
    case StateBehaviour::Deactivate:
        // Both cases share one call: the comparison gives true for Activate and false for
        // Deactivate.
        if (auto target = TargetObject.lock(); Engine::IsAlive(target))
            target->SetActive(Behaviour == StateBehaviour::Activate);
        return;
    case StateBehaviour::ToggleOn:
    case StateBehaviour::ToggleOff:
        if (auto toggle = TargetToggle.lock(); Engine::IsAlive(toggle))
            toggle->SetState(Behaviour == StateBehaviour::ToggleOn);
        return;
    case StateBehaviour::AnimateState:
        if (auto animator = TargetAnimator.lock(); Engine::IsAlive(animator))
            animator->Play(AnimationState);
        return;
    }
    // Each named behaviour returns inside the switch, so only a value outside the enum, such as 6,
    // gets here. A new enumerator needs its own returning case or it will throw.
    UI::EnumArguments::ThrowOutOfRange("Behaviour", static_cast<int>(Behaviour));
}

void StateAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "Behaviour", Behaviour);
    context.Read(fields, "AnimationState", AnimationState);
}

} // namespace Vesk::StateControls::StateChange
