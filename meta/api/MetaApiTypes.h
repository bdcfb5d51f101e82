#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the game meta's parts that the gameplay uses: the sound manager.
void RegisterMetaApiTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
