/*
 * Walks a reward tree and grants it through a list of claimers. The check and the claim use the
 * same order at a node: empty instance, claimers in list order, then the children or the held
 * instance by recursion. A claimer that takes a multi instance or a holder whole therefore ends
 * the walk there, and its parts are not visited. The result context is passed down by reference,
 * so the whole tree adds to one context.
 */
#include "rewards/core/MultiRewardClaimer.h"

#include "rewards/core/IEmptyRewardInstance.h"
#include "rewards/core/IMultiRewardInstance.h"
#include "rewards/core/IRewardInstanceHolder.h"

namespace Vesk::Rewards
{

MultiRewardClaimer::MultiRewardClaimer() : _rewardClaimers(std::make_shared<RewardClaimerList>()) {}

MultiRewardClaimer::MultiRewardClaimer(Engine::Ptr<RewardClaimerList> rewardClaimers)
    : _rewardClaimers(std::move(rewardClaimers))
{
}

MultiRewardClaimer::MultiRewardClaimer(const Engine::Ptr<Interface::IRewardClaimer>& rewardClaimer)
    : _rewardClaimers(std::make_shared<RewardClaimerList>(RewardClaimerList{rewardClaimer}))
{
}

bool MultiRewardClaimer::IsFullyClaimable(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance)
{
    if (std::dynamic_pointer_cast<Interface::IEmptyRewardInstance>(rewardInstance))
        return true;
    if (_rewardClaimers)
    {
        // A claimer may change the list while it is asked: walk the one read at the start.
        const RewardClaimerList claimers = *_rewardClaimers;
        for (const auto& claimer : claimers)
            if (claimer && claimer->IsFullyClaimable(rewardInstance))
                return true;
    }
    if (auto multi = std::dynamic_pointer_cast<Interface::IMultiRewardInstance>(rewardInstance))
    {
        const auto children = multi->Rewards();
        if (!children)
            return true;
        // Children already claimed are asked here too, whereas TryClaim passes over them.
        for (const auto& child : *children)
            if (!IsFullyClaimable(child))
                return false;
        return true;
    }
    if (auto holder = std::dynamic_pointer_cast<Interface::IRewardInstanceHolder>(rewardInstance))
        return IsFullyClaimable(holder->RewardInstance());
    return false;
}

bool MultiRewardClaimer::TryClaim(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                                  Engine::Ptr<ClaimResultContext>& resultContext)
{
    if (!rewardInstance)
        return false;
    if (std::dynamic_pointer_cast<Interface::IEmptyRewardInstance>(rewardInstance))
    {
        rewardInstance->SetIsClaimed(true);
        return true;
    }
    if (_rewardClaimers)
    {
        const RewardClaimerList claimers = *_rewardClaimers;
        for (const auto& claimer : claimers)
            if (claimer && claimer->TryClaim(rewardInstance, resultContext))
                return true;
    }
    if (auto multi = std::dynamic_pointer_cast<Interface::IMultiRewardInstance>(rewardInstance))
    {
        // Starts true, so a multi instance with a missing or empty list counts as claimed.
        bool claimed = true;
        if (const auto children = multi->Rewards())
        {
            // Children claimed here may reshape the list: claim the ones present at the start.
            const RewardInstanceList childrenAtStart = *children;
            // The recursive call stands before the && so that it runs even after an earlier child
            // failed. If A fails and B claims, the result is false though B is granted; a second
            // call then skips B and tries A again.
            for (const auto& child : childrenAtStart)
                if (!child || !child->IsClaimed())
                    claimed = TryClaim(child, resultContext) && claimed;
        }
        multi->SetIsClaimed(claimed);
        return claimed;
    }
    if (auto holder = std::dynamic_pointer_cast<Interface::IRewardInstanceHolder>(rewardInstance))
    {
        // The holder's own flag follows the held instance, so a failed claim leaves the holder as
        // it was.
        if (!TryClaim(holder->RewardInstance(), resultContext))
            return false;
        holder->SetIsClaimed(true);
        return true;
    }
    return false;
}

// From here on the claimer loops are skipped: a plain leaf answers false, while empty instances
// still succeed.
void MultiRewardClaimer::Dispose() { _rewardClaimers = nullptr; }

} // namespace Vesk::Rewards
