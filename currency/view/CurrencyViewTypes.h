#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::CurrencySystem
{

/// Registers the currency formatters.
void RegisterCurrencyViewTypes(Engine::TypeRegistry& types);

} // namespace Vesk::CurrencySystem
