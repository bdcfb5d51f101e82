/*
 * Keeps the list of pools and finds them by id with a linear search. Both `CreatePool` forms
 * refuse an id that `GetPool` already finds, then add through `Pools()`, which reserves room on
 * first use. Removal takes a pool off the list before destroying its idle objects.
 */
#include "utils/pools/ObjectPools.h"

#include <algorithm>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Utils::Pools
{

Engine::Ptr<PooledObjects> ObjectPools::CreatePool(const std::string& objectID,
                                                   const Engine::Ptr<Engine::Prefab>& prefab, int32_t capacity,
                                                   bool instantiate,
                                                   const Engine::Ptr<Engine::Transform>& initialParent)
{
    // Checked before the id, so a missing prefab throws even when the id is taken.
    if (!prefab)
        throw Engine::ArgumentNullException("CreatePool - prefab null");
    if (GetPool(objectID))
        return nullptr;
    auto pool = Engine::MakeObject<PooledObjects>();
    // Filled before it is listed: if this throws, no half-built pool stays in the registry.
    pool->Initialize(objectID, prefab, capacity, instantiate, initialParent);
    Pools().push_back(pool);
    return pool;
}

bool ObjectPools::CreatePool(const std::string& objectID, const Engine::Ptr<PooledObjects>& pool)
{
    if (!pool)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<ObjectPools>() + "CreatePool - pool null (" + objectID + ")");
        return false;
    }
    if (GetPool(objectID))
        return false;
    Pools().push_back(pool);
    return true;
}

Engine::Ptr<PooledObjects> ObjectPools::GetPool(const std::string& objectID) const
{
    for (const Engine::Ptr<PooledObjects>& pool : _pools)
        if (pool->ObjectID() == objectID)
            return pool;
    return nullptr;
}

void ObjectPools::DestroyPool(const std::string& objectID)
{
    auto found = std::find_if(_pools.begin(), _pools.end(),
                              [&](const Engine::Ptr<PooledObjects>& pool) { return pool->ObjectID() == objectID; });
    if (found == _pools.end())
        return;
    // Erasing drops the list's reference, so this copy keeps the pool alive for `Destroy`.
    Engine::Ptr<PooledObjects> pool = *found;
    _pools.erase(found);
    pool->Destroy();
}

void ObjectPools::DestroyAllPools()
{
    // The list is moved out and emptied first, so the loop does not walk a member that could
    // change while pools are destroyed.
    std::vector<Engine::Ptr<PooledObjects>> pools = std::move(_pools);
    _pools = {};
    for (const Engine::Ptr<PooledObjects>& pool : pools)
        pool->Destroy();
}

std::vector<Engine::Ptr<PooledObjects>>& ObjectPools::Pools()
{
    // True until the first allocation; later calls return the list as it is.
    if (_pools.capacity() == 0)
        _pools.reserve(_initialPoolsCapacity);
    return _pools;
}

} // namespace Vesk::Utils::Pools
