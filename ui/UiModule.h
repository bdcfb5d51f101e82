#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::UI
{

/// Registers the UI module ("Vesk.UI"); runs once per type registry.
void RegisterUiModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::UI
