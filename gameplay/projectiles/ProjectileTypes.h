#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the projectiles, their parameters and the projectile spawner.
void RegisterProjectileTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
