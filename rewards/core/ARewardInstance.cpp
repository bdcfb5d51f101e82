/*
 * Gives reward instances their defaults: no analytics rows, and a saved form that holds the
 * claimed flag.
 */
#include "rewards/core/ARewardInstance.h"

#include "data/serialization/JsonSerializer.h"

namespace Vesk::Rewards
{

void ARewardInstance::PopulateAnalyticsRewardData(std::vector<AnalyticsRewardData>& /*list*/) const {}

void ARewardInstance::DescribeJson(Serialization::JsonDescription<ARewardInstance>& json)
{
    json.Member("_isClaimed", &ARewardInstance::_isClaimed);
}

} // namespace Vesk::Rewards
