#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the worlds, their saved progress, the world manager, the world views and the world requirement.
void RegisterWorldTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
