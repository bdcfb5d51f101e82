#pragma once

#include "platform/object/Object.h"
#include "rewards/core/IRewardInstance.h"

namespace Vesk::Rewards
{
class ClaimResultContext;
} // namespace Vesk::Rewards

namespace Vesk::Rewards::Interface
{

/// Turns one kind of reward instance into its effect (currency into a wallet, a chest into its contents).
class IRewardClaimer
{
public:
    virtual ~IRewardClaimer() = default;

    /// Whether this claimer can grant the whole instance.
    virtual bool IsFullyClaimable(const Engine::Ptr<IRewardInstance>& rewardInstance) = 0;
    /// Grants the instance, adds what is still to be shown to `resultContext` and marks the instance claimed; false
    /// at once for an instance already claimed or not of its kind.
    virtual bool TryClaim(const Engine::Ptr<IRewardInstance>& rewardInstance,
                          Engine::Ptr<ClaimResultContext>& resultContext) = 0;
    /// Called once by the owner of the claimer list before first use.
    virtual void Initialize() = 0;
};

} // namespace Vesk::Rewards::Interface
