#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/pooling/SubPool.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{

class IPoolRegistry;
class Transform;

/// A pool of reused scene objects, on an object of its own: per template a sub-pool of instances that are spawned
/// (taken out, activated and placed) and despawned (deactivated and kept under the pool's object) instead of being
/// made and destroyed. When it is created it takes its name ("poolName", else its object's name without "(Clone)"),
/// registers with the registry the locator answers and preloads its authored sub-pools ("subPools": [{"template":
/// {"$ref"}, "preloadAmount", "cullDespawned", "cullAbove"}]); when it is destroyed while still registered it
/// removes itself. Spawned objects hear `IPoolCallbacks::OnSpawned`, despawned ones `OnDespawned`.
class Pool final : public MonoBehaviour, public IAssetFieldReader
{
public:
    /// Answers the registry pools register with (the game's pool manager); null when there is none.
    using RegistryLocator = std::function<Ptr<IPoolRegistry>()>;
    /// Sets how new pools find their registry (none: pools register nowhere).
    static void SetRegistryLocator(RegistryLocator locator);
    /// Forgets the locator (for tests).
    static void ResetForTests();

    Pool();
    ~Pool() override;

    /// The name the pool is registered under.
    const std::string& poolName() const { return _poolName; }
    /// Renames the pool (before it registers: its authored name).
    void SetPoolName(std::string name) { _poolName = std::move(name); }

    /// Adds a sub-pool and preloads its instances. False (and logged) for a sub-pool without a template, or of a
    /// template the pool already keeps.
    bool CreateSubPool(const Ptr<SubPool>& subPool);
    /// The sub-pool of `prefab`, or null.
    Ptr<SubPool> GetSubPool(const Ptr<Prefab>& prefab) const;
    /// Every sub-pool, in the order added.
    const std::vector<Ptr<SubPool>>& subPools() const { return _subPools; }

    /// An instance of `prefab` under the pool's object, at its template's placement: a waiting one, else a new one
    /// (a template the pool has no sub-pool for gets one that preloads nothing). Null when it cannot be made.
    Ptr<GameObject> Spawn(const Ptr<Prefab>& prefab);
    /// An instance at `position` and `rotation` (world), under the pool's object.
    Ptr<GameObject> Spawn(const Ptr<Prefab>& prefab, Vector3 position, Quaternion rotation);
    /// An instance at `position` and `rotation` (world), under `parent` (the pool's object when null).
    Ptr<GameObject> Spawn(const Ptr<Prefab>& prefab, Vector3 position, Quaternion rotation,
                          const Ptr<Transform>& parent);
    /// Puts a spawned instance back: told, deactivated, moved under the pool's object, then culled when its
    /// sub-pool culls. False (and logged) for an object this pool did not spawn or already took back.
    bool Despawn(const Ptr<GameObject>& instance);
    /// Despawns every spawned instance.
    void DespawnAll();
    /// True while `instance` is spawned from this pool.
    bool IsSpawned(const Ptr<GameObject>& instance) const;

    /// Reads "poolName" and "subPools".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Ptr<GameObject> SpawnPlaced(const Ptr<Prefab>& prefab, const std::function<void(GameObject&)>& place);
    Ptr<SubPool> SubPoolOfSpawned(const Ptr<GameObject>& instance) const;
    Ptr<GameObject> MakeInstance(SubPool& subPool);
    void Preload(SubPool& subPool);
    void Cull(SubPool& subPool);

    std::string _poolName;
    std::vector<Ptr<SubPool>> _subPools;
    Weak<IPoolRegistry> _registry;
    bool _awake = false;
};

} // namespace Engine
