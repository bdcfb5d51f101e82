#pragma once

#include "gameplay/chests/ChestRewardInstance.h"
#include "rewards/core/ARewardClaimer.h"

namespace Cogfront
{

/// Opens chests: rolls a chest's contents, grants them through the global reward claimer at once and leaves a part in
/// the claim's context that queues the contents' claim window when the claim is shown.
class ChestRewardClaimer : public Vesk::Rewards::ARewardClaimer<ChestRewardInstance>
{
public:
    using ARewardClaimer<ChestRewardInstance>::TryClaim;

    /// How many chests may be opened inside one another (contents that hold chests open them within the claim).
    static constexpr int MAX_CLAIM_DEPTH = 8;

    /// False for an instance claimed already or of another kind. Contents the global claimer cannot grant whole log
    /// "[ChestClaimer] Unable to claim all rewards" and leave the chest unclaimed with nothing granted; so does a
    /// chest opened deeper than MAX_CLAIM_DEPTH inside other chests (logged). Otherwise the contents are granted, the
    /// chest is marked claimed and the answer is whether the contents were granted whole.
    bool TryClaim(const Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>& rewardInstance,
                  Engine::Ptr<Vesk::Rewards::ClaimResultContext>& resultContext) override;
    /// Nothing to release.
    void Dispose() override {}

private:
    // The chests being opened now, one inside the other, through any chest claimer.
    static inline int _openingDepth = 0;
};

} // namespace Cogfront
