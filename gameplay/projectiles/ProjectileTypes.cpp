/*
 * Describes the projectile classes to the type registry, giving each a name, its base and its
 * interfaces.
 */
#include "gameplay/projectiles/ProjectileTypes.h"

#include "gameplay/projectiles/ArtileryProjectile.h"
#include "gameplay/projectiles/GuidedProjectile.h"
#include "gameplay/projectiles/ProjectileSpawnerController.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

// Bases are registered ahead of the types that name them. Only the concrete types get a `Factory`;
// the two `AProjectile` forms are abstract and serve as links in the chain. Interfaces are stated
// once, on the type that introduces them, so a new projectile kind needs just its base and a
// factory.
void RegisterProjectileTypes(Engine::TypeRegistry& types)
{
    types.Register<GuidedProjectile>("Cogfront.GuidedProjectile")
        .Interface<IProjectileParams>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<AProjectile<>>("Cogfront.AProjectile")
        .Base<Engine::MonoBehaviour>()
        .Interface<IBattleTeam>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    types.Register<AProjectile<GuidedProjectile>>("Cogfront.AProjectile`1[Cogfront.GuidedProjectile]")
        .Base<AProjectile<>>()
        .Abstract();
    types.Register<ArtileryProjectile>("Cogfront.ArtileryProjectile").Base<AProjectile<GuidedProjectile>>().Factory();
    types.Register<EffectProjectile>("Cogfront.EffectProjectile").Base<ArtileryProjectile>().Factory();
    types.Register<ProjectileSpawnerController>("Cogfront.ProjectileSpawnerController")
        .Base<Engine::MonoBehaviour>()
        .Factory();
}

} // namespace Cogfront
