/*
 * Copies the reward by building a fresh instance and carrying the claimed flag over, so the copy
 * of a claimed reward is refused by the claimer too; deepCopy is ignored.
 */
#include "adverts/core/RemoveAdsRewardInstance.h"

namespace Vesk::Adverts
{

Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> RemoveAdsRewardInstance::GetCopy(bool /*deepCopy*/) const
{
    auto copy = Engine::MakeObject<RemoveAdsRewardInstance>();
    copy->SetIsClaimed(IsClaimed());
    return copy;
}

void RemoveAdsRewardInstance::PopulateAnalyticsRewardData(std::vector<Vesk::Rewards::AnalyticsRewardData>& list) const
{
    ARewardInstance::PopulateAnalyticsRewardData(list);
    list.emplace_back("RemoveAds", 1);
}

} // namespace Vesk::Adverts
