/*
 * Collects what the records generate into one multi instance, unwraps a lone child and simplifies
 * the outcome once.
 */
#include "rewards/generators/BundleDefinition.h"

#include "rewards/core/MultiRewardInstance.h"
#include "rewards/generators/GeneratorSimplification.h"

namespace Vesk::Rewards::Generators
{

bool BundleDefinition::TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context)
{
    auto collected = Engine::MakeObject<MultiRewardInstance>();
    for (const auto& record : m_Records)
    {
        RewardPtr generated;
        // Passes false so that simplification waits until all parts are together; a null record, a
        // failure or a null reward is skipped without stopping the rest.
        if (record && record->TryGenerateReward(generated, false, context) && generated)
            collected->AddReward(std::move(generated));
    }
    const auto& children = *collected->Rewards();
    reward = children.size() == 1 ? children.front() : RewardPtr(collected);
    reward = SimplifyGeneratedReward(reward, simplify);
    return true;
}

} // namespace Vesk::Rewards::Generators
