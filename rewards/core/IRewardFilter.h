#pragma once

#include "platform/object/Object.h"
#include "rewards/core/IRewardInstance.h"

namespace Vesk::Rewards::Filters
{

/// A predicate over reward instances, authored inline ({"$type": ...}) or as an asset.
class IRewardFilter
{
public:
    virtual ~IRewardFilter() = default;
    /// Whether the instance passes.
    virtual bool Evaluate(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) const = 0;
};

} // namespace Vesk::Rewards::Filters
