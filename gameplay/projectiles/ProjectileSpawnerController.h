#pragma once

#include <cstdint>

#include "platform/math/Vector3.h"
#include "gameplay/projectiles/ProjectileFwd.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Prefab;
class Transform;
} // namespace Engine

namespace Cogfront
{

class IProjectileParams;
class LevelManager;

/// Makes every projectile of the level and keeps the running level's list of those in flight; a projectile leaves
/// the list and the scene in the frame it ends.
class ProjectileSpawnerController : public Engine::MonoBehaviour
{
public:
    /// "_ProjectilesRoot": the parent of every projectile.
    const Engine::Ptr<Engine::Transform>& ProjectilesRoot() const { return m_ProjectilesRoot; }
    void SetProjectilesRoot(Engine::Ptr<Engine::Transform> root) { m_ProjectilesRoot = std::move(root); }

    /// A projectile of `projectileTemplate` at `spawnPoint`, in flight for `team`; none, logged, when the template
    /// makes no projectile or one that cannot carry `parameters`.
    Engine::Ptr<AProjectile<>> SpawnProjectile(const Engine::Ptr<Engine::Prefab>& projectileTemplate,
                                               Engine::Vector3 spawnPoint, int32_t team,
                                               const Engine::Ptr<IProjectileParams>& parameters, float powerFactor);

protected:
    /// Takes the level manager.
    void Awake() override;

private:
    void OnProjectileDestroyed(const Engine::Weak<AProjectile<>>& projectile);

    Engine::Ptr<Engine::Transform> m_ProjectilesRoot;
    Engine::Ptr<LevelManager> _levelManager;
};

} // namespace Cogfront
