#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the barrels, bombs and damage areas, the beam display and the conveyor belt.
void RegisterHazardTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
