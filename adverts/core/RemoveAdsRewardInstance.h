#pragma once

#include "rewards/core/ARewardInstance.h"

namespace Vesk::Adverts
{

/// A reward whose claim switches adverts off: interstitials, app-open adverts, banners and popups stop.
class RemoveAdsRewardInstance : public Vesk::Rewards::ARewardInstance
{
public:
    /// A new instance with the same claimed flag.
    Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> GetCopy(bool deepCopy) const override;
    /// Appends the row "RemoveAds", 1.
    void PopulateAnalyticsRewardData(std::vector<Vesk::Rewards::AnalyticsRewardData>& list) const override;
};

} // namespace Vesk::Adverts
