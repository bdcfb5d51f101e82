/*
 * Builds batch generation, fallbacks and reachability on two virtual methods, TryGenerateReward
 * and GetReferencedGenerators. The batch form repeats the single one, and the Generate forms wrap
 * the Try forms for callers that want a value instead of a success flag. Reachability follows only
 * what GetReferencedGenerators reports, so a subclass that generates through others must override
 * it.
 */
#include "rewards/generators/ARewardGenerator.h"

#include <unordered_set>

#include "rewards/core/EmptyRewardInstance.h"

namespace Vesk::Rewards::Generators
{

bool ARewardGenerator::TryGenerateRewards(int32_t count, std::vector<RewardPtr>& rewards, bool simplify,
                                          const ContextPtr& context)
{
    rewards = {};
    for (int32_t i = 0; i < count; ++i)
    {
        RewardPtr reward;
        if (!TryGenerateReward(reward, simplify, context))
            break;
        rewards.push_back(std::move(reward));
    }
    // A count of 0 gives true with an empty list; a negative count skips the loop and gives false.
    return static_cast<int32_t>(rewards.size()) == count;
}

bool ARewardGenerator::ContainsReference(const ARewardGenerator* reference) const
{
    // Starts from the direct references, not from this generator, so asking it about itself is
    // true only when a path leads back.
    std::vector<const ARewardGenerator*> direct;
    GetReferencedGenerators(direct);
    return Reaches(std::move(direct), reference);
}

bool ARewardGenerator::IsContextUsable(const ContextPtr&, std::optional<std::string>& targetContextName) const
{
    targetContextName.reset();
    return true;
}

void ARewardGenerator::GetReferencedGenerators(std::vector<const ARewardGenerator*>&) const {}

ARewardGenerator::RewardPtr ARewardGenerator::GenerateReward(bool simplify, const ContextPtr& context)
{
    RewardPtr reward;
    if (TryGenerateReward(reward, simplify, context) && reward)
        return reward;
    return Engine::MakeObject<EmptyRewardInstance>();
}

std::vector<ARewardGenerator::RewardPtr> ARewardGenerator::GenerateRewards(int32_t count, bool simplify,
                                                                           const ContextPtr& context)
{
    std::vector<RewardPtr> rewards;
    if (TryGenerateRewards(count, rewards, simplify, context))
        return rewards;
    // Drops a partial batch: 2 rewards out of 3 wanted come back as none.
    return {};
}

bool ARewardGenerator::Reaches(std::vector<const ARewardGenerator*> start, const ARewardGenerator* reference)
{
    if (reference == nullptr)
        return false;
    std::unordered_set<const ARewardGenerator*> visited;
    std::vector<const ARewardGenerator*>& pending = start;
    while (!pending.empty())
    {
        const ARewardGenerator* generator = pending.back();
        pending.pop_back();
        if (generator == reference)
            return true;
        // Marking before expanding ends cycles: with A to B to A, the second A is skipped.
        if (generator == nullptr || !visited.insert(generator).second)
            continue;
        generator->GetReferencedGenerators(pending);
    }
    return false;
}

} // namespace Vesk::Rewards::Generators
