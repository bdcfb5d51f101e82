#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the game's tutorials: the waits and actions of its steps, its hand guide.
void RegisterTutorialsTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
