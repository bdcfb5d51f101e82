#pragma once

#include "data/serialization/JsonDescriptionFwd.h"
#include "platform/object/Object.h"
#include "rewards/core/IRewardInstance.h"

namespace Vesk::Rewards
{

/// Base of the reward instances: the claimed flag.
class ARewardInstance : public Engine::Object, public virtual Interface::IRewardInstance
{
public:
    bool IsClaimed() const override { return _isClaimed; }
    void SetIsClaimed(bool isClaimed) override { _isClaimed = isClaimed; }
    /// Adds nothing here.
    void PopulateAnalyticsRewardData(std::vector<AnalyticsRewardData>& list) const override;

    /// The saved form: "_isClaimed".
    static void DescribeJson(Serialization::JsonDescription<ARewardInstance>& json);

protected:
    ARewardInstance() = default;

    bool _isClaimed = false;
};

} // namespace Vesk::Rewards
