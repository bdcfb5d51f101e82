/*
 * Answers a filter question through an inner filter read from the asset, or with a fixed value
 * when there is none.
 */
#include "rewards/core/RewardFilterDefinition.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Rewards::Filters
{

bool RewardFilterDefinition::Evaluate(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) const
{
    // A set filter decides alone; its false is not replaced by defaultValue.
    if (filter)
        return filter->Evaluate(rewardInstance);
    return defaultValue;
}

void RewardFilterDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ScriptableObject::ReadFields(fields, context);
    context.ReadPolymorphic(fields, "filter", filter);
    context.Read(fields, "defaultValue", defaultValue);
}

} // namespace Vesk::Rewards::Filters
