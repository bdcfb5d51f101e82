#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the store purchase listener of the game's offers, the purchase definitions and the purchase
/// controllers.
void RegisterStorePurchasesTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
