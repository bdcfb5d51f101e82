#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Rewards::CurrencyRewards
{

/// Registers the currency reward definitions and instances, the wallet claimers, the global currency claimer and the
/// display-value context part.
void RegisterCurrencyRewardTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Rewards::CurrencyRewards
