#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::LiveOps::Purchasing
{

/// Registers the advert purchasing module and every module below it, then the live operations that use offers
/// ("Vesk.LiveOps.Purchasing") and their types; runs once per type registry.
void RegisterLiveopsPurchasingModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::LiveOps::Purchasing
