#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the gear actions.
void RegisterGearActionTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
