#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::CurrencyFlyIn
{

/// Registers the fly-in's components ("Vesk.CurrencyFlyIn.").
void RegisterCurrencyFlyInTypes(Engine::TypeRegistry& types);

} // namespace Vesk::CurrencyFlyIn
