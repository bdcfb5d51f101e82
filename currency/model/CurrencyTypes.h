#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::CurrencySystem
{

/// Registers the currency definitions, skins, the save file's records (with their type markers "_CInt" and
/// "_CDbl"), the translator, the manager and the has-enough condition.
void RegisterCurrencyTypes(Engine::TypeRegistry& types);

} // namespace Vesk::CurrencySystem
