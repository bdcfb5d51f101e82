#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::View
{

/// Registers the view module ("Vesk.View"), its types and its reboot marks; types once per type registry.
void RegisterViewModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::View
