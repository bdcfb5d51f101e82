#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// The level's state machine.
void RegisterLevelStateTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
