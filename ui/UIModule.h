#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::UI
{

/// Registers the progression module and those below it, then the UI module ("Vesk.UI": tweens and state controls)
/// and its types and reboot hooks; the types once per type registry, the hooks once per reboot registry.
void RegisterUIModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::UI
