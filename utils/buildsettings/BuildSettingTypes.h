#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Utils
{

/// Registers the build setting assets.
void RegisterBuildSettingTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Utils
