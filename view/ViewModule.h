#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::View
{

/// Registers the data module and those below it, then the view module ("Vesk.View"), its types and its reboot
/// marks; types once per type registry, marks once per reboot registry.
void RegisterViewModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::View
