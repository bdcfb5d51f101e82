#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::Adverts::Purchasing
{

/// Registers the purchasing module and every module below it, then the module of the advert parts that reach the
/// purchasing service ("Vesk.Adverts.Purchasing") and its types; runs once per type registry.
void RegisterAdvertsPurchasingModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::Adverts::Purchasing
