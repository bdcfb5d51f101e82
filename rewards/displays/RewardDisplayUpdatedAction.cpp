/*
 * Connects the change events of the reward displays on the same game object to a state preset.
 * Awake looks up the display components that TargetDisplay asks for, remembers them weakly and
 * subscribes a handler to each; both handlers end in ApplyPreset. OnDestroy binds equal delegates
 * again to unsubscribe, so it relies on the references stored by Awake.
 */
#include "rewards/displays/RewardDisplayUpdatedAction.h"

#include "platform/scene/GameObject.h"
#include "rewards/displays/RewardDefinitionDisplays.h"
#include "rewards/displays/RewardInstanceDisplays.h"
#include "ui/statecontrols/StatePreset.h"

namespace Vesk::Rewards::Display
{
namespace
{

using InstanceChanged = Engine::Delegate<void(ABaseRewardInstanceDisplay*)>;
using DefinitionChanged = Engine::Delegate<void(ABaseRewardDefinitionDisplay*)>;

} // namespace

void RewardDisplayUpdatedAction::Awake()
{
    // Each test excludes only the opposite kind, so Both passes the two of them: 2 != 0 subscribes
    // to the instance display here, and 2 != 1 subscribes to the definition display below.
    if (TargetDisplay != TargetDisplayType::RewardDefinition)
        if (auto display = gameObject()->GetComponent<ABaseRewardInstanceDisplay>())
        {
            _instanceDisplay = display;
            display->OnDisplayChanged().AddListener(
                InstanceChanged::Bind(this, &RewardDisplayUpdatedAction::OnInstanceDisplayChanged));
        }
    if (TargetDisplay != TargetDisplayType::RewardInstance)
        if (auto display = gameObject()->GetComponent<ABaseRewardDefinitionDisplay>())
        {
            _definitionDisplay = display;
            display->OnDisplayChanged().AddListener(
                DefinitionChanged::Bind(this, &RewardDisplayUpdatedAction::OnDefinitionDisplayChanged));
        }
}

void RewardDisplayUpdatedAction::OnDestroy()
{
    // The display may have been destroyed before this component, or was not found in Awake; either
    // way there is nothing to unsubscribe from.
    if (auto display = _instanceDisplay.lock(); Engine::IsAlive(display))
        display->OnDisplayChanged().RemoveListener(
            InstanceChanged::Bind(this, &RewardDisplayUpdatedAction::OnInstanceDisplayChanged));
    if (auto display = _definitionDisplay.lock(); Engine::IsAlive(display))
        display->OnDisplayChanged().RemoveListener(
            DefinitionChanged::Bind(this, &RewardDisplayUpdatedAction::OnDefinitionDisplayChanged));
}

void RewardDisplayUpdatedAction::OnInstanceDisplayChanged(ABaseRewardInstanceDisplay* /*sender*/) { ApplyPreset(); }

void RewardDisplayUpdatedAction::OnDefinitionDisplayChanged(ABaseRewardDefinitionDisplay* /*sender*/) { ApplyPreset(); }

void RewardDisplayUpdatedAction::ApplyPreset() const
{
    // The preset is optional; while it is unset, a change has no effect.
    if (StatePreset)
        StatePreset->Apply();
}

} // namespace Vesk::Rewards::Display
