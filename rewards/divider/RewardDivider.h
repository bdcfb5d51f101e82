#pragma once

#include <cstdint>
#include <vector>

#include "core/definitions/EnhancedScriptableObject.h"
#include "rewards/core/IRewardDefinition.h"
#include "rewards/divider/ARewardTypeDivider.h"

namespace Vesk::Rewards
{

/// Splits one reward into a number of buckets: each of its type dividers spreads the parts it knows, in order, over
/// the same buckets.
class RewardDivider : public Core::Data::EnhancedScriptableObject
{
public:
    /// "SingleTypeDividers", applied in order.
    std::vector<Engine::Ptr<ARewardTypeDivider<>>> m_SingleTypeDividers;

    /// Creates a reward of the definition and divides it; `destList` as it was when the definition gives none.
    Engine::Ptr<RewardBucketList>
    DivideToInstances(const Engine::Ptr<Interface::IRewardDefinition>& originalRewardDefinition, int32_t count,
                      Engine::Ptr<RewardBucketList> destList);
    /// Passes the reward and the bucket list through every type divider in order; the last answer is the result
    /// (`destList` as it was when no divider applies). A count below 1 or a short `destList` throws
    /// ArgumentOutOfRangeException before anything is written.
    Engine::Ptr<RewardBucketList>
    DivideToInstances(const Engine::Ptr<Interface::IRewardInstance>& originalRewardInstance, int32_t count,
                      Engine::Ptr<RewardBucketList> destList);

    /// Reads "SingleTypeDividers".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::Rewards
