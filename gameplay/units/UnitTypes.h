#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the unit definitions and identifiers, the unit controllers and their animation, the player units
/// configuration and the gameplay save data.
void RegisterUnitTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
