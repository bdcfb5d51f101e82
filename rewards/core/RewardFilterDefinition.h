#pragma once

#include "platform/assets/ScriptableObject.h"
#include "rewards/core/IRewardFilter.h"

namespace Vesk::Rewards::Filters
{

/// A reward filter authored as an asset of its own.
class RewardFilterDefinition : public Engine::ScriptableObject, public IRewardFilter
{
public:
    /// The filter, when one is set.
    Engine::Ptr<IRewardFilter> filter;
    /// The answer without a filter.
    bool defaultValue = false;

    bool Evaluate(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) const override;
    /// Reads "filter" (inline) and "defaultValue".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::Rewards::Filters
