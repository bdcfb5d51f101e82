#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Debugging::Cheats
{

/// Registers the cheats panel's settings, presets and components.
void RegisterCheatTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Debugging::Cheats
