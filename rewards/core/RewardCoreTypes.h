#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Rewards
{

/// Registers the reward interfaces, definitions, instances, claimers, the claim result context, filters and comparer.
void RegisterRewardCoreTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Rewards
