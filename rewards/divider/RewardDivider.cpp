/*
 * Runs a reward through a configured chain of type dividers that share one bucket list. The
 * overload taking a definition creates a reward first and then joins the path of the one taking an
 * instance.
 */
#include "rewards/divider/RewardDivider.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Rewards
{

Engine::Ptr<RewardBucketList>
RewardDivider::DivideToInstances(const Engine::Ptr<Interface::IRewardDefinition>& originalRewardDefinition,
                                 int32_t count, Engine::Ptr<RewardBucketList> destList)
{
    // Checked before the definition is asked for a reward, so a bad count throws without one being
    // created.
    ARewardTypeDivider<>::ValidateDivision(count, destList.get());
    Engine::Ptr<Interface::IRewardInstance> reward;
    if (!originalRewardDefinition || !originalRewardDefinition->TryCreateReward(reward))
        return destList;
    return DivideToInstances(reward, count, std::move(destList));
}

Engine::Ptr<RewardBucketList>
RewardDivider::DivideToInstances(const Engine::Ptr<Interface::IRewardInstance>& originalRewardInstance, int32_t count,
                                 Engine::Ptr<RewardBucketList> destList)
{
    // Repeated here because this overload is also called directly, and with no dividers configured
    // nothing further down would check the count.
    ARewardTypeDivider<>::ValidateDivision(count, destList.get());
    // Every divider receives the whole original reward, not what the previous one left over. Null
    // entries are skipped.
    for (const auto& divider : m_SingleTypeDividers)
        if (divider)
            destList = divider->DivideToInstances(originalRewardInstance, count, std::move(destList));
    return destList;
}

void RewardDivider::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReferenceList(fields, "SingleTypeDividers", m_SingleTypeDividers);
}

} // namespace Vesk::Rewards
