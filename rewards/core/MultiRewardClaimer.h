#pragma once

#include <vector>

#include "rewards/core/ARewardClaimer.h"

namespace Vesk::Rewards
{

/// The claimers one reward tree is fanned out over.
using RewardClaimerList = std::vector<Engine::Ptr<Interface::IRewardClaimer>>;

/// Claims a whole reward tree over a list of claimers: each leaf goes to the first claimer that takes it; a multi
/// instance is claimed when all its children are, and every child is attempted even after one fails.
class MultiRewardClaimer : public ARewardClaimer<>
{
public:
    using ARewardClaimer<>::TryClaim;

    /// With a new empty list.
    MultiRewardClaimer();
    /// Keeps the given list object itself.
    explicit MultiRewardClaimer(Engine::Ptr<RewardClaimerList> rewardClaimers);
    /// With a new list holding the claimer.
    explicit MultiRewardClaimer(const Engine::Ptr<Interface::IRewardClaimer>& rewardClaimer);

    const Engine::Ptr<RewardClaimerList>& RewardClaimers() const { return _rewardClaimers; }
    void SetRewardClaimers(Engine::Ptr<RewardClaimerList> rewardClaimers)
    {
        _rewardClaimers = std::move(rewardClaimers);
    }

    /// Empty instances: true; some claimer takes it whole: true; a multi instance: every child is fully claimable
    /// (none: true); a holder: its held instance; anything else: false.
    bool IsFullyClaimable(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) override;
    /// Empty instances are marked claimed; then the first claimer that claims it ends with true; a multi instance
    /// claims its unclaimed children and is marked with their joint result; a holder is marked when its held
    /// instance claims. Anything else, and a part no claimer takes: false (nothing granted is taken back).
    bool TryClaim(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                  Engine::Ptr<ClaimResultContext>& resultContext) override;
    /// Drops the list (the claimers in it are not disposed).
    void Dispose() override;

private:
    Engine::Ptr<RewardClaimerList> _rewardClaimers;
};

} // namespace Vesk::Rewards
