#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the chests: definitions and their translator, instances, presets, the claimer and the display.
void RegisterChestTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
