#pragma once

#include "data/serialization/JsonDescriptionFwd.h"

#include "rewards/core/ARewardInstance.h"
#include "rewards/core/IEmptyRewardInstance.h"
#include "rewards/core/IHiddenRewardInstance.h"
#include "rewards/core/IRewardComparable.h"

namespace Vesk::Rewards
{

/// A reward that gives nothing ("nothing" of the reward operations); hidden from displays.
class EmptyRewardInstance : public ARewardInstance,
                            public Interface::IEmptyRewardInstance,
                            public Interface::IHiddenRewardInstance,
                            public Comparing::IRewardComparable
{
public:
    /// A new empty instance with the same claimed flag.
    Engine::Ptr<Interface::IRewardInstance> GetCopy(bool deepCopy) const override;
    /// True for any other empty instance.
    bool RewardEquals(const Comparing::IRewardComparable* other) const override;

    /// The saved form: the claimed flag.
    static void DescribeJson(Serialization::JsonDescription<EmptyRewardInstance>& json);
};

} // namespace Vesk::Rewards
