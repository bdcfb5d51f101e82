/*
 * Passes a filter question on to a separate filter asset, found by reference at load.
 */
#include "rewards/core/RewardFilterDefinitionHolder.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Rewards::Filters
{

bool RewardFilterDefinitionHolder::Evaluate(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) const
{
    // The null test comes first, so an unset reference answers false and is not dereferenced.
    return definition && definition->Evaluate(rewardInstance);
}

void RewardFilterDefinitionHolder::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "definition", definition);
    if (!definition)
        context.Warning("definition", "is not set; the filter answers false");
}

} // namespace Vesk::Rewards::Filters
