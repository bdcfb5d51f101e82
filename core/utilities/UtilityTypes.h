#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Core::Utils
{

/// Registers the `TransformChangeMonitor` component (with its factory) under its framework name.
void RegisterUtilityTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::Core::Utils
