#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::CurrencySystem
{

/// Registers the currency module ("Vesk.CurrencySystem") and its types; runs once per type registry.
void RegisterCurrencyModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::CurrencySystem
