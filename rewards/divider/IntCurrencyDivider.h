#pragma once

#include "rewards/divider/ARewardTypeDivider.h"
#include "rewards/divider/SingleIntCurrencyDivider.h"

namespace Vesk::Rewards
{

/// Divides every int currency of a reward, one currency after the other, with one single-currency divider.
class IntCurrencyDivider : public ARewardTypeDivider<>
{
public:
    /// "SingleIntCurrencyDivider".
    Engine::Ptr<Rewards::SingleIntCurrencyDivider> m_SingleIntCurrencyDivider;

    /// Sums the reward's currencies one instance per currency (marking the reward's currency parts claimed) and
    /// divides each with the single divider, chaining the bucket list.
    Engine::Ptr<RewardBucketList>
    DivideToInstances(const Engine::Ptr<Interface::IRewardInstance>& originalRewardInstance, int32_t count,
                      Engine::Ptr<RewardBucketList> destList) override;

    /// Reads "SingleIntCurrencyDivider".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::Rewards
