#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the game's stat modifier kinds and their owner interfaces.
void RegisterGameplayModifierTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
