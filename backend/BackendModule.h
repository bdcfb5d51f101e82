#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::Backend
{

/// Registers the purchasing module and every module below it, then the backend services module ("Vesk.Backend")
/// and its types; runs once per type registry.
void RegisterBackendModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::Backend
