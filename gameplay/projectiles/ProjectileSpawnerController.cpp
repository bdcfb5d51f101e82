/*
 * Turns a template into a flying shot and clears it away when it ends. `SpawnProjectile`
 * instantiates, places, initializes, subscribes and lists the projectile, in that order, and gives
 * up with null at the first step that fails. `OnProjectileDestroyed` undoes the listing and
 * destroys the object, called either by the projectile's signal or directly for a shot that ended
 * during its launch.
 */
#include "gameplay/projectiles/ProjectileSpawnerController.h"

#include <algorithm>
#include <exception>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/projectiles/AProjectile.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{

using Vesk::Core::LogHeader;
using Vesk::Core::GlobalManager::AGame;

void ProjectileSpawnerController::Awake() { AGame::TryGetService(_levelManager); }

Engine::Ptr<AProjectile<>>
ProjectileSpawnerController::SpawnProjectile(const Engine::Ptr<Engine::Prefab>& projectileTemplate,
                                             Engine::Vector3 spawnPoint, int32_t team,
                                             const Engine::Ptr<IProjectileParams>& parameters, float powerFactor)
{
    const std::string& header = LogHeader::For<ProjectileSpawnerController>();
    if (projectileTemplate == nullptr)
    {
        VDEBUG_LOG_ERROR(header + "No projectile template: nothing fired");
        return nullptr;
    }
    // Without a live root, the spawner's own transform is the parent.
    const Engine::Ptr<Engine::GameObject> object =
        Engine::Instantiate(projectileTemplate, Engine::IsAlive(m_ProjectilesRoot) ? m_ProjectilesRoot : transform());
    if (object == nullptr)
        return nullptr;
    const Engine::Ptr<AProjectile<>> projectile = object->GetComponent<AProjectile<>>();
    if (projectile == nullptr)
    {
        VDEBUG_LOG_ERROR(header + "The template '" + projectileTemplate->Name() + "' has no projectile");
        Engine::Destroy(object);
        return nullptr;
    }
    // Must come before `Initialize`, which may read the transform as the start of the flight.
    object->transform()->SetPosition(spawnPoint);
    // Parameters of the wrong kind throw here. The projectile is not yet subscribed to or listed,
    // so destroying its object is all the cleanup needed.
    try
    {
        projectile->Initialize(team, parameters, powerFactor);
    }
    catch (...)
    {
        VDEBUG_LOG_ERROR(header + "The projectile '" + projectileTemplate->Name() +
                         "' could not be fired: " + Engine::DescribeException(std::current_exception()));
        Engine::Destroy(object);
        return nullptr;
    }
    // Both references are weak: the projectile owns the signal that owns this callback, so a
    // strong reference to the projectile would keep it alive through itself.
    const Engine::Weak<ProjectileSpawnerController> self = SharedAs<ProjectileSpawnerController>();
    const Engine::Weak<AProjectile<>> fired = projectile;
    projectile->Destroyed().AddOnce(Engine::Signal<>::Callback([self, fired] {
        if (const auto spawner = self.lock())
            spawner->OnProjectileDestroyed(fired);
    }));
    // Looks the service up again when `Awake` found none or the manager has since gone. With no
    // current level the shot still flies, but is in no list.
    if (!Engine::IsAlive(_levelManager))
        AGame::TryGetService(_levelManager);
    if (const auto level = _levelManager != nullptr ? _levelManager->CurrentLevelInstance() : nullptr)
        level->Projectiles().push_back(projectile);
    // A flight of no time ended inside its first step, before anyone listened.
    if (projectile->IsTerminated())
        OnProjectileDestroyed(fired);
    return projectile;
}

// Copes with a projectile, level or object that is already gone: each part of the cleanup is
// skipped on its own.
void ProjectileSpawnerController::OnProjectileDestroyed(const Engine::Weak<AProjectile<>>& fired)
{
    const Engine::Ptr<AProjectile<>> projectile = fired.lock();
    if (projectile == nullptr)
        return;
    if (const auto level = Engine::IsAlive(_levelManager) ? _levelManager->CurrentLevelInstance() : nullptr)
        std::erase(level->Projectiles(), projectile);
    if (Engine::IsAlive(projectile->gameObject()))
        Engine::Destroy(projectile->gameObject());
}

} // namespace Cogfront
