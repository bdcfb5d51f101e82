#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::StateControls
{

/// Registers the state controls: multi-state behaviours, state and value presets, toggles and their drivers.
void RegisterStateControlTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::StateControls
