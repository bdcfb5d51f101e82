/*
 * Loads the optional modifier after the base's fields and applies it to a reward that a subclass
 * has already made; without a modifier the reward stays as generated.
 */
#include "rewards/generators/AModifiedRewardPreset.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Rewards::Generators
{

void AModifiedRewardPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARewardPreset::ReadFields(fields, context);
    context.ReadPolymorphic(fields, "_Modifier", m_Modifier);
}

void AModifiedRewardPreset::ModifyReward(const RewardPtr& reward, const ContextPtr& context) const
{
    if (m_Modifier && reward)
        m_Modifier->ModifyReward(reward, context);
}

} // namespace Vesk::Rewards::Generators
