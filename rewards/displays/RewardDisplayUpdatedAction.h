/*
 * Declares the link between a reward display's change event and a state preset, with weak
 * references carrying the subscription from Awake to OnDestroy.
 */
#pragma once

#include <cstdint>

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::StateControls::StateChange
{
class BaseStatePreset;
}

namespace Vesk::Rewards::Display
{

class ABaseRewardDefinitionDisplay;
class ABaseRewardInstanceDisplay;

/// Applies a state preset each time the display on its object shows a new reward.
class RewardDisplayUpdatedAction : public Engine::MonoBehaviour
{
public:
    // Awake tests for the kind that is not wanted, so a further value would subscribe to both
    // displays unless those tests change too.
    enum class TargetDisplayType : int32_t
    {
        RewardDefinition = 0,
        RewardInstance = 1,
        Both = 2,
    };

    TargetDisplayType TargetDisplay = TargetDisplayType::RewardInstance;
    Engine::Ptr<StateControls::StateChange::BaseStatePreset> StatePreset;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnInstanceDisplayChanged(ABaseRewardInstanceDisplay* sender);
    void OnDefinitionDisplayChanged(ABaseRewardDefinitionDisplay* sender);
    void ApplyPreset() const;

    // Weak, so listening does not keep a display alive; stays empty when Awake found no such
    // component.
    Engine::Weak<ABaseRewardInstanceDisplay> _instanceDisplay;
    Engine::Weak<ABaseRewardDefinitionDisplay> _definitionDisplay;
};

} // namespace Vesk::Rewards::Display
