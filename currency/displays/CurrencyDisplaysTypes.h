#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::CurrencySystem::View
{

/// Registers the currency displays, controllers, the purchase button and the display animations.
void RegisterCurrencyDisplaysTypes(Engine::TypeRegistry& types);

} // namespace Vesk::CurrencySystem::View
