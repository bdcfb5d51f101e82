#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the battle-pass window and the track unlock window.
void RegisterMetaBattlePassTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
