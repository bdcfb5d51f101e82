#pragma once

namespace Engine
{
class TypeRegistry;
class RebootRegistry;
} // namespace Engine

namespace Vesk::Core
{

/// Registers the platform's types, then the "core" module ("Vesk.Core", referencing "Engine.Platform") with its
/// types, and the core's reboot marks. The types are added once per type registry and the marks once per reboot
/// registry: a second call keeps what is there.
void RegisterCoreModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::Core
