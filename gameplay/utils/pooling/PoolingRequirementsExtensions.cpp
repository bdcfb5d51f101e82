/*
 * Folds the counts of one requirement list into another. Merge hands each requirement found in
 * both lists to a callback, and the two named merges differ only in that callback. The target is
 * changed in place, so everyone who holds it sees the new counts.
 */
#include "gameplay/utils/pooling/PoolingRequirementsExtensions.h"

#include <algorithm>

namespace Cogfront::PoolingRequirementsExtensions
{

Engine::Ptr<PoolingRequirements> Merge(const Engine::Ptr<PoolingRequirements>& target,
                                       const Engine::Ptr<PoolingRequirements>& other, const Resolve& resolve)
{
    // Tested first, so a missing callback gives null even when a list is missing too.
    if (!resolve)
        return nullptr;
    if (!target)
        return other;
    if (!other)
        return target;
    for (const Engine::Ptr<PoolingRequirement>& requirement : other->Requirements())
    {
        Engine::Ptr<PoolingRequirement> own;
        if (target->TryGetRequirement(requirement->PoolID(), requirement->Template(), own))
            resolve(*own, *requirement);
    }
    return target;
}

Engine::Ptr<PoolingRequirements> MergeAdditive(const Engine::Ptr<PoolingRequirements>& target,
                                               const Engine::Ptr<PoolingRequirements>& other)
{
    return Merge(target, other, [](PoolingRequirement& own, const PoolingRequirement& added) {
        // A count of 3 in the target and 2 in the other list gives 5.
        own.SetCount(own.Count() + added.Count());
    });
}

Engine::Ptr<PoolingRequirements> MergeExcessive(const Engine::Ptr<PoolingRequirements>& target,
                                                const Engine::Ptr<PoolingRequirements>& other)
{
    return Merge(target, other, [](PoolingRequirement& own, const PoolingRequirement& added) {
        // A count of 5 stays 5 against 4 and becomes 8 against 8.
        own.SetCount(std::max(own.Count(), added.Count()));
    });
}

} // namespace Cogfront::PoolingRequirementsExtensions
