/*
 * Passes an offer's claimed flag, analytics rows and copying on to the reward it wraps, so an
 * instance without a reward reads as unclaimed, ignores claiming and adds no rows.
 */
#include "purchasing/legacy_offers/OfferInstance.h"

#include "data/serialization/JsonSerializer.h"

namespace Vesk::Offers
{

bool OfferInstance::IsClaimed() const { return _rewardInstance && _rewardInstance->IsClaimed(); }

void OfferInstance::SetIsClaimed(bool isClaimed)
{
    if (_rewardInstance)
        _rewardInstance->SetIsClaimed(isClaimed);
}

Engine::Ptr<Rewards::Interface::IRewardInstance> OfferInstance::CopyOfReward(bool deepCopy) const
{
    return _rewardInstance ? _rewardInstance->GetCopy(deepCopy) : nullptr;
}

Engine::Ptr<Rewards::Interface::IRewardInstance> OfferInstance::GetCopy(bool deepCopy) const
{
    // Makes a plain OfferInstance, so a derived class with state of its own has to override this
    // or its copies lose that state.
    return Engine::MakeObject<OfferInstance>(_offerID, CopyOfReward(deepCopy));
}

void OfferInstance::PopulateAnalyticsRewardData(std::vector<Rewards::AnalyticsRewardData>& list) const
{
    if (_rewardInstance)
        _rewardInstance->PopulateAnalyticsRewardData(list);
}

void OfferInstance::DescribeJson(Serialization::JsonDescription<OfferInstance>& json)
{
    json.Member("ID", &OfferInstance::_offerID);
    json.Member("rewInst", &OfferInstance::_rewardInstance);
}

} // namespace Vesk::Offers
