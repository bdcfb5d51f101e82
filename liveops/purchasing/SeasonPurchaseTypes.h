#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Seasonality
{

/// Registers the season modules that work on offers.
void RegisterSeasonPurchaseTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Seasonality
