/*
 * Turns a no-adverts reward into the advert service's flag. The refusals come before the two
 * writes, so a refused claim changes neither the service nor the instance.
 */
#include "adverts/core/RemoveAdsRewardClaimer.h"

#include "adverts/core/IAds.h"
#include "core/globalmanager/AGame.h"

namespace Vesk::Adverts
{

bool RemoveAdsRewardClaimer::TryClaim(const Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>& rewardInstance,
                                      Engine::Ptr<Vesk::Rewards::ClaimResultContext>& /*resultContext*/)
{
    Engine::Ptr<RemoveAdsRewardInstance> removeAds;
    // The cast is tested first because removeAds may only be dereferenced after it succeeds.
    if (!TryCastToTargetInstance(rewardInstance, removeAds) || removeAds->IsClaimed())
        return false;
    Engine::Ptr<IAds> ads;
    if (!Vesk::Core::GlobalManager::AGame::TryGetService<IAds>(ads))
        return false;
    ads->SetHasRemoveAds(true);
    removeAds->SetIsClaimed(true);
    return true;
}

} // namespace Vesk::Adverts
