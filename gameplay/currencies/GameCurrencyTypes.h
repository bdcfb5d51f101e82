#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the game's currency data, currency manager, currency panel and its counters, and the currency bubble.
void RegisterGameCurrencyTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
