/*
 * Finds or creates the two pools that chunks come from, hands chunks out as rects and takes them
 * back. Prepare must succeed before the pools can be used; TakeRect and Release then work on the
 * pool the caller passes in.
 */
#include "currency/flyin/ChunkPoolSet.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/scene/Lifetime.h"

namespace Vesk::CurrencyFlyIn
{

using Core::GlobalManager::AGame;
using Utils::Pools::ObjectPools;
using Utils::Pools::PooledObjects;

bool ChunkPoolSet::Prepare(const Settings& settings, const std::string& owner)
{
    _pools = AGame::Service<ObjectPools>();
    // Without a game instance there is nowhere to register a new service, so none is made.
    if (!_pools && settings.CreateGlobalPoolIfMissing && AGame::HasInstance())
    {
        _pools = Engine::MakeObject<ObjectPools>();
        // Registered so that later lookups, including the one in DestroyPools, find this same
        // object.
        AGame::RegisterService<ObjectPools>(_pools);
    }
    if (!_pools)
        return false;
    _addition = FindOrCreate(settings.AdditionPoolUniqueID, settings.AdditionChunkTemplate, settings.AdditionPoolSize,
                             settings.ParentTransform, owner);
    _subtraction = FindOrCreate(settings.SubtractionPoolUniqueID, settings.SubtractionChunkTemplate,
                                settings.SubtractionPoolSize, settings.ParentTransform, owner);
    // True means the pool service is there; either pool may still be null when its template is
    // missing.
    return true;
}

Engine::Ptr<PooledObjects> ChunkPoolSet::FindOrCreate(const std::string& id, const Engine::Ptr<Engine::Prefab>& prefab,
                                                      int32_t size, const Engine::Ptr<Engine::Transform>& parent,
                                                      const std::string& owner) const
{
    // An existing pool wins: the template, size and parent given here are then ignored.
    if (Engine::Ptr<PooledObjects> pool = _pools->GetPool(id))
        return pool;
    if (!prefab)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Make(owner) + "No chunk template for the pool '" + id +
                         "': its chunks are not shown");
        return nullptr;
    }
    return _pools->CreatePool(id, prefab, size, true, parent);
}

void ChunkPoolSet::DestroyPools(const std::string& additionPoolUniqueID, const std::string& subtractionPoolUniqueID)
{
    if (const auto pools = AGame::Service<ObjectPools>())
    {
        pools->DestroyPool(additionPoolUniqueID);
        // With one ID for both, the first call has already dealt with the shared pool.
        if (subtractionPoolUniqueID != additionPoolUniqueID)
            pools->DestroyPool(subtractionPoolUniqueID);
    }
    // Dropped even when no service is found. Chunks released afterwards match neither pool and are
    // destroyed.
    _pools.reset();
    _addition.reset();
    _subtraction.reset();
}

Engine::Ptr<Engine::RectTransform> ChunkPoolSet::TakeRect(const Engine::Ptr<PooledObjects>& pool,
                                                          const Engine::Ptr<Engine::Transform>& parent)
{
    if (!pool)
        return nullptr;
    const Engine::Ptr<Engine::GameObject> object = pool->TakeOut();
    if (!Engine::IsAlive(object))
        return nullptr;
    auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(object->transform());
    if (!rect)
    {
        // Goes back to the pool, since the caller gets null and could not return it.
        pool->Recycle(object);
        return nullptr;
    }
    if (Engine::IsAlive(parent) && rect->parent() != parent)
        rect->SetParent(parent, false);
    return rect;
}

void ChunkPoolSet::Release(const Engine::Ptr<Engine::GameObject>& chunk, const Engine::Ptr<PooledObjects>& pool) const
{
    if (!Engine::IsAlive(chunk))
        return;
    // The null check comes first because a null pool would equal an unset _addition or
    // _subtraction. A chunk from a pool this set no longer holds is destroyed instead.
    if (pool && (pool == _addition || pool == _subtraction))
        pool->Recycle(chunk);
    else
        Engine::Destroy(chunk);
}

} // namespace Vesk::CurrencyFlyIn
