#pragma once

#include <vector>

#include "platform/object/Object.h"
#include "rewards/core/AnalyticsRewardData.h"

namespace Vesk::Rewards::Interface
{

/// A concrete reward, ready to be claimed, displayed or copied.
class IRewardInstance
{
public:
    virtual ~IRewardInstance() = default;

    /// Whether a claimer has granted it.
    virtual bool IsClaimed() const = 0;
    /// Set by the claimer (or by `RewardUtils::SetClaimedState`).
    virtual void SetIsClaimed(bool isClaimed) = 0;
    /// A new instance of the same reward with the same claimed flag; what `deepCopy` means is the instance's own.
    virtual Engine::Ptr<IRewardInstance> GetCopy(bool deepCopy) const = 0;
    /// Appends this reward's analytics rows to `list`.
    virtual void PopulateAnalyticsRewardData(std::vector<AnalyticsRewardData>& list) const = 0;
};

} // namespace Vesk::Rewards::Interface

namespace Vesk::Rewards
{

/// The children of a multi instance; one list object may be shared by several multi instances.
using RewardInstanceList = std::vector<Engine::Ptr<Interface::IRewardInstance>>;

} // namespace Vesk::Rewards
