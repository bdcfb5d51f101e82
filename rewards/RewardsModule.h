#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::Rewards
{

/// Registers the currency module and every module below it, then the rewards module ("Vesk.Rewards") and its types;
/// runs once per type registry.
void RegisterRewardsModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::Rewards
