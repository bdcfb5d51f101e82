/*
 * Forwards to the subclass's two-argument claim with a local context, so the caller gets only the
 * success flag.
 */
#include "rewards/core/ARewardClaimer.h"

#include "rewards/core/ClaimResultContext.h"

namespace Vesk::Rewards
{

bool ARewardClaimer<>::TryClaim(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance)
{
    auto resultContext = Engine::MakeObject<ClaimResultContext>();
    return TryClaim(rewardInstance, resultContext);
}

} // namespace Vesk::Rewards
