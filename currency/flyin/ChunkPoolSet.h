#pragma once

#include <cstdint>
#include <string>

#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "utils/pools/ObjectPools.h"
#include "utils/pools/PooledObjects.h"

namespace Vesk::CurrencyFlyIn
{

/// The two named pools of a chunk manager (addition and subtraction chunks), found in the object-pool service or
/// made there. Pools are shared by name: every manager using the same names uses the same pools.
class ChunkPoolSet
{
public:
    /// What a manager asks for.
    struct Settings
    {
        bool CreateGlobalPoolIfMissing = true;
        std::string AdditionPoolUniqueID;
        Engine::Ptr<Engine::Prefab> AdditionChunkTemplate;
        int32_t AdditionPoolSize = 0;
        std::string SubtractionPoolUniqueID;
        Engine::Ptr<Engine::Prefab> SubtractionChunkTemplate;
        int32_t SubtractionPoolSize = 0;
        Engine::Ptr<Engine::Transform> ParentTransform;
    };

    /// Looks both pools up by name or makes them, pre-filled, under the parent. Without a pool service (and without
    /// leave to create one) nothing is found and false is answered. `owner` names the manager in logs.
    bool Prepare(const Settings& settings, const std::string& owner);
    /// Destroys both pools (the subtraction pool only when its name differs) and forgets everything.
    void DestroyPools(const std::string& additionPoolUniqueID, const std::string& subtractionPoolUniqueID);

    /// Whether the pool service was found.
    bool HasPools() const { return _pools != nullptr; }
    const Engine::Ptr<Utils::Pools::ObjectPools>& Pools() const { return _pools; }
    const Engine::Ptr<Utils::Pools::PooledObjects>& Addition() const { return _addition; }
    const Engine::Ptr<Utils::Pools::PooledObjects>& Subtraction() const { return _subtraction; }

    /// A chunk from `pool` moved under `parent`, as a UI rect; none when there is no pool or the pool gives no object,
    /// and none (the object goes back) when the object is no UI rect.
    static Engine::Ptr<Engine::RectTransform> TakeRect(const Engine::Ptr<Utils::Pools::PooledObjects>& pool,
                                                       const Engine::Ptr<Engine::Transform>& parent);
    /// Puts a landed chunk back into `pool` while this set still holds it; otherwise (the pools were destroyed, so
    /// recycling would be ignored and the chunk left on screen) destroys it.
    void Release(const Engine::Ptr<Engine::GameObject>& chunk,
                 const Engine::Ptr<Utils::Pools::PooledObjects>& pool) const;

private:
    Engine::Ptr<Utils::Pools::PooledObjects> FindOrCreate(const std::string& id,
                                                          const Engine::Ptr<Engine::Prefab>& prefab, int32_t size,
                                                          const Engine::Ptr<Engine::Transform>& parent,
                                                          const std::string& owner) const;

    Engine::Ptr<Utils::Pools::ObjectPools> _pools;
    Engine::Ptr<Utils::Pools::PooledObjects> _addition;
    Engine::Ptr<Utils::Pools::PooledObjects> _subtraction;
};

} // namespace Vesk::CurrencyFlyIn
