#pragma once

#include <string>
#include <vector>

#include "data/serialization/JsonDescriptionFwd.h"
#include "platform/object/Object.h"
#include "purchasing/legacy_offers/IOfferInstance.h"
#include "rewards/core/IRewardComparable.h"

namespace Vesk::Offers
{

/// The instance of an offer: its id and the reward instance it wraps, whose claimed flag is the offer's. Saved as
/// "OfferInstance" with "ID" and "rewInst".
class OfferInstance : public Engine::Object, public virtual IOfferInstance, public Rewards::Comparing::IRewardComparable
{
public:
    OfferInstance() = default;
    OfferInstance(std::string offerID, Engine::Ptr<Rewards::Interface::IRewardInstance> rewardInstance)
        : _offerID(std::move(offerID)), _rewardInstance(std::move(rewardInstance))
    {
    }

    const std::string& OfferID() const override { return _offerID; }
    Engine::Ptr<Rewards::Interface::IRewardInstance> RewardInstance() const override { return _rewardInstance; }
    /// The wrapped reward's flag; false without one.
    bool IsClaimed() const override;
    void SetIsClaimed(bool isClaimed) override;
    /// A new instance with the same id and a copy of the wrapped reward (deep when asked).
    Engine::Ptr<Rewards::Interface::IRewardInstance> GetCopy(bool deepCopy) const override;
    /// The wrapped reward's rows.
    void PopulateAnalyticsRewardData(std::vector<Rewards::AnalyticsRewardData>& list) const override;
    /// Only this very instance.
    bool RewardEquals(const Rewards::Comparing::IRewardComparable* other) const override { return other == this; }

    static void DescribeJson(Serialization::JsonDescription<OfferInstance>& json);

protected:
    /// The wrapped reward's copy, deep when asked.
    Engine::Ptr<Rewards::Interface::IRewardInstance> CopyOfReward(bool deepCopy) const;

    std::string _offerID;
    Engine::Ptr<Rewards::Interface::IRewardInstance> _rewardInstance;
};

} // namespace Vesk::Offers
