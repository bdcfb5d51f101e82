#pragma once

#include <vector>

#include "platform/assets/Prefab.h"
#include "platform/object/Object.h"

namespace Engine
{

class GameObject;

/// The instances of one template that a pool keeps: those spawned and those waiting to be spawned again. Culling,
/// when switched on, destroys waiting instances whenever the sub-pool holds more than `cullAbove` in all.
class SubPool final : public Object
{
public:
    /// A sub-pool of `prefab` that preloads `preloadAmount` instances; with `cullDespawned`, waiting instances above
    /// the preload amount are destroyed.
    SubPool(Ptr<Prefab> prefab, int preloadAmount = 0, bool cullDespawned = false);
    ~SubPool() override;

    /// The template copied.
    const Ptr<Prefab>& prefab() const { return _prefab; }
    /// Instances made when the sub-pool joins its pool.
    int preloadAmount() const { return _preloadAmount; }
    /// Whether waiting instances above `cullAbove` are destroyed.
    bool cullDespawned() const { return _cullDespawned; }
    /// Switches culling.
    void SetCullDespawned(bool value) { _cullDespawned = value; }
    /// How many instances culling keeps (default: the preload amount).
    int cullAbove() const { return _cullAbove; }
    /// Sets how many instances culling keeps (0 or more).
    void SetCullAbove(int value) { _cullAbove = value < 0 ? 0 : value; }

    /// Instances alive, spawned or waiting.
    int totalCount() const { return spawnedCount() + despawnedCount(); }
    /// Instances spawned and not yet despawned.
    int spawnedCount() const;
    /// Instances waiting to be spawned again.
    int despawnedCount() const;

private:
    friend class Pool;

    // Drops instances that were destroyed from outside.
    void Prune();

    Ptr<Prefab> _prefab;
    int _preloadAmount = 0;
    bool _cullDespawned = false;
    int _cullAbove = 0;
    // Across the tree (a spawned instance may live under any parent): weak.
    std::vector<Weak<GameObject>> _spawned;
    std::vector<Weak<GameObject>> _despawned;
    bool _preloaded = false;
};

} // namespace Engine
