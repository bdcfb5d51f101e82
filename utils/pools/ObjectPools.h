#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/services/IService.h"
#include "platform/assets/Prefab.h"
#include "platform/object/Object.h"
#include "platform/scene/Transform.h"
#include "utils/pools/PooledObjects.h"

namespace Vesk::Utils::Pools
{

/// The game's registry of named object pools, registered as a service of the root object. Ids are unique and
/// compared as exact text.
class ObjectPools : public Engine::Object, public Core::IService
{
public:
    ObjectPools() = default;

    /// A new pool of `capacity` objects made from `prefab` (created now when `instantiate`), or none when the id is
    /// taken (the existing pool stays as it is). ArgumentNullException "CreatePool - prefab null" for no template.
    Engine::Ptr<PooledObjects> CreatePool(const std::string& objectID, const Engine::Ptr<Engine::Prefab>& prefab,
                                          int32_t capacity = 10, bool instantiate = true,
                                          const Engine::Ptr<Engine::Transform>& initialParent = nullptr);
    /// Adds a pool built elsewhere under `objectID`; false (nothing added) when the id is taken or the pool missing.
    bool CreatePool(const std::string& objectID, const Engine::Ptr<PooledObjects>& pool);

    /// The pool with this id, or none.
    Engine::Ptr<PooledObjects> GetPool(const std::string& objectID) const;
    /// Destroys the pool's idle objects and removes it; an unknown id does nothing.
    void DestroyPool(const std::string& objectID);
    /// Destroys every pool's idle objects and forgets every pool.
    void DestroyAllPools();

private:
    static constexpr int32_t _initialPoolsCapacity = 3;

    std::vector<Engine::Ptr<PooledObjects>>& Pools();

    std::vector<Engine::Ptr<PooledObjects>> _pools;
};

} // namespace Vesk::Utils::Pools
