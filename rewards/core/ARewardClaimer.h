#pragma once

#include "platform/object/Object.h"
#include "rewards/core/IRewardClaimer.h"

namespace Vesk::Rewards
{

/// ARewardClaimer<> is the base of every claimer; ARewardClaimer<T> the base of a claimer of one instance kind T.
template <class TRewardInstance = void> class ARewardClaimer;

template <> class ARewardClaimer<void> : public Engine::Object, public Interface::IRewardClaimer
{
public:
    bool IsFullyClaimable(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) override = 0;
    bool TryClaim(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                  Engine::Ptr<ClaimResultContext>& resultContext) override = 0;
    /// Does nothing here.
    void Initialize() override {}
    /// Releases what the claimer holds.
    virtual void Dispose() = 0;

    /// Claims into a fresh context, dropped afterwards. (A subclass that overrides the two-argument form brings this
    /// one back with `using ARewardClaimer<>::TryClaim;`.)
    bool TryClaim(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance);

protected:
    ARewardClaimer() = default;
};

template <class TRewardInstance> class ARewardClaimer : public ARewardClaimer<>
{
public:
    using ARewardClaimer<>::TryClaim;

    /// Whether the instance is a TRewardInstance.
    bool IsFullyClaimable(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) override
    {
        return std::dynamic_pointer_cast<TRewardInstance>(rewardInstance) != nullptr;
    }

protected:
    ARewardClaimer() = default;

    /// True with the instance as a TRewardInstance, else false with null.
    static bool TryCastToTargetInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                                        Engine::Ptr<TRewardInstance>& targetReward)
    {
        targetReward = std::dynamic_pointer_cast<TRewardInstance>(rewardInstance);
        return targetReward != nullptr;
    }
};

} // namespace Vesk::Rewards
