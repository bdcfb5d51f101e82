#pragma once

#include <functional>

#include "gameplay/utils/pooling/PoolingRequirements.h"
#include "platform/object/Object.h"

namespace Cogfront::PoolingRequirementsExtensions
{

/// Resolves a requirement of the target with the same requirement of the other list.
using Resolve = std::function<void(PoolingRequirement& target, const PoolingRequirement& other)>;

/// Resolves each requirement of `other` that `target` also has, in `other`'s order; those `target` lacks are not
/// added. Null without `resolve`; `other` without `target`; `target` without `other`; else `target`, changed.
Engine::Ptr<PoolingRequirements> Merge(const Engine::Ptr<PoolingRequirements>& target,
                                       const Engine::Ptr<PoolingRequirements>& other, const Resolve& resolve);
/// Merge adding the counts.
Engine::Ptr<PoolingRequirements> MergeAdditive(const Engine::Ptr<PoolingRequirements>& target,
                                               const Engine::Ptr<PoolingRequirements>& other);
/// Merge keeping the larger count.
Engine::Ptr<PoolingRequirements> MergeExcessive(const Engine::Ptr<PoolingRequirements>& target,
                                                const Engine::Ptr<PoolingRequirements>& other);

} // namespace Cogfront::PoolingRequirementsExtensions
