#pragma once

#include "adverts/core/RemoveAdsRewardInstance.h"
#include "rewards/core/ARewardClaimer.h"

namespace Vesk::Adverts
{

/// Claims no-adverts rewards by switching the advert service's HasRemoveAds on; where the flag is kept is the
/// service's business.
class RemoveAdsRewardClaimer : public Vesk::Rewards::ARewardClaimer<RemoveAdsRewardInstance>
{
public:
    using ARewardClaimer<RemoveAdsRewardInstance>::TryClaim;

    /// False for an instance claimed already or of another kind, and before the advert service exists (the instance
    /// stays unclaimed, to be claimed later). Otherwise sets HasRemoveAds and marks the instance claimed; the result
    /// context is not touched.
    bool TryClaim(const Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>& rewardInstance,
                  Engine::Ptr<Vesk::Rewards::ClaimResultContext>& resultContext) override;
    /// Nothing to release.
    void Dispose() override {}
};

} // namespace Vesk::Adverts
