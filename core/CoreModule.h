#pragma once

namespace Engine
{
class TypeRegistry;
class RebootRegistry;
} // namespace Engine

namespace Vesk::Core
{

/// Registers the "core" module ("Vesk.Core", referencing "Engine.Platform") with its types, and the core's
/// reboot marks. Call at start-up after the platform's registration. The types are added once per type
/// registry (a second call keeps them); the marks are added on every call, so call it once per reboot registry.
void RegisterCoreModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::Core
