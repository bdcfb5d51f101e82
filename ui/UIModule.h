#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::UI
{

/// Registers the UI module ("Vesk.UI": tweens and state controls) and its types and reboot hooks; the types once
/// per type registry.
void RegisterUIModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::UI
