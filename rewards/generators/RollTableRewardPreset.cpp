/*
 * Rolls the table as one batch, passes each reward through the modifier, then packs the batch into
 * one instance and simplifies that last.
 */
#include "rewards/generators/RollTableRewardPreset.h"

#include <memory>
#include <vector>

#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "rewards/core/MultiRewardInstance.h"
#include "rewards/generators/GeneratorSimplification.h"

namespace Vesk::Rewards::Generators
{

bool RollTableRewardPreset::TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context)
{
    reward = nullptr;
    if (!m_Generator)
        return false;
    std::vector<RewardPtr> rewards;
    // A false answer still leaves the rewards that were made, so two gems out of three are handed
    // on after the log entry.
    if (!m_Generator->TryGenerateRewards(m_Amount, rewards, simplify, context))
        VDEBUG_LOG_ERROR_FORMAT("RollTableRewardPreset: Failed to generate all rewards ({0}/{1})",
                                static_cast<int32_t>(rewards.size()), m_Amount);
    for (const RewardPtr& generated : rewards)
        ModifyReward(generated, context);
    if (rewards.size() == 1)
        reward = rewards.front();
    else
        reward = Engine::MakeObject<MultiRewardInstance>(std::make_shared<RewardInstanceList>(std::move(rewards)));
    // The rolls are separate until here, so this step is what merges them: two rolls of 5 coins
    // become 10 coins.
    reward = SimplifyGeneratedReward(reward, simplify);
    return true;
}

void RollTableRewardPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARewardGeneratorPreset::ReadFields(fields, context);
    context.Read(fields, "_Amount", m_Amount);
}

} // namespace Vesk::Rewards::Generators
