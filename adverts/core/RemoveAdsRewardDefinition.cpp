/*
 * Builds a separate instance on each call, so claiming one leaves others from the same definition
 * unclaimed.
 */
#include "adverts/core/RemoveAdsRewardDefinition.h"

#include "adverts/core/RemoveAdsRewardInstance.h"

namespace Vesk::Adverts
{

Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> RemoveAdsRewardDefinition::GetRewardInstance()
{
    return Engine::MakeObject<RemoveAdsRewardInstance>();
}

} // namespace Vesk::Adverts
