/*
 * Rolls the single reward as often as the drawn amount says and wraps the results only when there
 * are several. With an amount of 3 whose second roll is null, the first result waits in `first`
 * and the third creates the multi instance over both.
 */
#include "rewards/core/ARandomAmountRewardDefinition.h"

#include "rewards/core/MultiRewardInstance.h"

namespace Vesk::Rewards
{

Engine::Ptr<Interface::IRewardInstance> ARandomAmountRewardDefinition::GetRewardInstance()
{
    // Drawn once up front, since GetAmount can answer differently on each call.
    const int32_t amount = GetAmount();
    if (amount <= 0)
        return nullptr;
    if (amount == 1)
        return GetSingleRewardInstance();
    Engine::Ptr<Interface::IRewardInstance> first;
    Engine::Ptr<MultiRewardInstance> multi;
    for (int32_t i = 0; i < amount; ++i)
    {
        auto single = GetSingleRewardInstance();
        if (!single)
            continue;
        if (!first)
            first = std::move(single);
        else if (!multi)
        {
            multi = Engine::MakeObject<MultiRewardInstance>();
            multi->AddReward(first).AddReward(std::move(single));
        }
        else
            multi->AddReward(std::move(single));
    }
    if (multi)
        return multi;
    return first;
}

} // namespace Vesk::Rewards
