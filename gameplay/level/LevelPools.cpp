/*
 * Lends battle objects out of one named pool and takes them back. Awake has to find the pool
 * service first: until then a spawn gives null and a return does nothing.
 */
#include "gameplay/level/LevelPools.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/utils/pooling/PoolManager.h"
#include "platform/pooling/Pool.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{

using Vesk::Core::LogHeader;
using Vesk::Core::GlobalManager::AGame;

Engine::Ptr<Engine::Transform> LevelPools::GetInstance(const Engine::Ptr<Engine::Prefab>& prefab,
                                                       Engine::Vector3 position, Engine::Quaternion rotation,
                                                       const Engine::Ptr<Engine::Transform>& parent)
{
    if (!Engine::IsAlive(_pool))
        return nullptr;
    const Engine::Ptr<Engine::GameObject> instance = _pool->Spawn(prefab, position, rotation, parent);
    return instance != nullptr ? instance->transform() : nullptr;
}

void LevelPools::ReturnInstance(const Engine::Ptr<Engine::Transform>& instance)
{
    // An instance can be destroyed, for example with its parent, before it is given back; then
    // there is no object left to despawn.
    if (Engine::IsAlive(_pool) && Engine::IsAlive(instance))
        _pool->Despawn(instance->gameObject());
}

void LevelPools::Awake()
{
    if (!AGame::TryGetService(_poolManager))
    {
        VDEBUG_LOG_ERROR(LogHeader::For<LevelPools>() + "No PoolManager: the level has no pool");
        return;
    }
    // Asking by the fixed name takes over a pool that already exists under it.
    _pool = _poolManager->GetOrCreatePool(POOL_NAME);
}

} // namespace Cogfront
