#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the unit spawner.
void RegisterSpawningTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
