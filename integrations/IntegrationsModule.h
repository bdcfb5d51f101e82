#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::Integrations
{

/// Registers the purchasing module and every module below it, then the analytics and device integrations module
/// ("Vesk.Analytics") and its types; runs once per type registry.
void RegisterIntegrationsModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::Integrations
