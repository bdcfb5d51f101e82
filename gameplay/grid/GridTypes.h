#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the grid, its slots, the cheat tile, the grid configurations and the placement strategies.
void RegisterGridTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
