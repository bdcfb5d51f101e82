#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the unit spawner and the retired active-units display.
void RegisterSpawningTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
