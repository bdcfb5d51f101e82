#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::Purchasing
{

/// Registers the advert module and every module below it, then the purchasing module ("Vesk.Purchasing") and its
/// types; runs once per type registry.
void RegisterPurchasingModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::Purchasing
