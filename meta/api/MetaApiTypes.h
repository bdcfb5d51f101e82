#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the game meta's parts that the gameplay uses: the sound manager and the visual info bubbles.
void RegisterMetaApiTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
