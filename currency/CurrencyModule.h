#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::CurrencySystem
{

/// Registers the presentation module and every module below it, then the currency module ("Vesk.CurrencySystem")
/// and its types; runs once per type registry. The game's start-up calls this one function.
void RegisterCurrencyModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::CurrencySystem
