#pragma once

#include "platform/object/Object.h"
#include "rewards/core/IRewardInstance.h"

namespace Vesk::Rewards::Interface
{

/// Authored data describing what a player may receive; asked for a reward, it rolls a new instance.
class IRewardDefinition
{
public:
    virtual ~IRewardDefinition() = default;

    /// A new instance, after the definition's own chance test unless `noConditionalCheck`; an
    /// `EmptyRewardInstance` when the test fails or nothing results. Never null.
    virtual Engine::Ptr<IRewardInstance> CreateReward(bool noConditionalCheck) = 0;
    /// The instance when the chance test passes and something results; false with null otherwise.
    virtual bool TryCreateReward(Engine::Ptr<IRewardInstance>& rewardInstance) = 0;
};

} // namespace Vesk::Rewards::Interface

namespace Vesk::Rewards
{

/// The children of a multi definition; one list object may be shared by several definitions.
using RewardDefinitionList = std::vector<Engine::Ptr<Interface::IRewardDefinition>>;

} // namespace Vesk::Rewards
