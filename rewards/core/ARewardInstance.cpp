#include "rewards/core/ARewardInstance.h"

namespace Vesk::Rewards
{

void ARewardInstance::PopulateAnalyticsRewardData(std::vector<AnalyticsRewardData>& /*list*/) const {}

} // namespace Vesk::Rewards
