#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the level manager and the level scene's components.
void RegisterLevelTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
