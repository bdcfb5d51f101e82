#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the battle entities and areas, movement and battlefield physics, status effects and hit modifiers.
void RegisterBattleTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
