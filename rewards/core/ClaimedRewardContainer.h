#pragma once

#include "platform/object/Object.h"
#include "rewards/core/IRewardInstance.h"

namespace Vesk::Rewards
{

/// Carries a generated reward from where it was made to where it is claimed.
class ClaimedRewardContainer : public Engine::Object
{
public:
    explicit ClaimedRewardContainer(Engine::Ptr<Interface::IRewardInstance> generatedReward)
        : GeneratedReward(std::move(generatedReward))
    {
    }

    Engine::Ptr<Interface::IRewardInstance> GeneratedReward;
};

} // namespace Vesk::Rewards
