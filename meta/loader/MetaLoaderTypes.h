#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the game's loader and its first-tutorial finalizer.
void RegisterMetaLoaderTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
