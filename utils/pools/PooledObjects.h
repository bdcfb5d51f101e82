#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/Prefab.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/object/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Vesk::Utils::Pools
{

/// One pool of scene objects made from a template: taken out (activated) and recycled (deactivated) instead of
/// created and destroyed. The last recycled object is the next taken out. Subclasses override the three hooks to
/// reset their objects.
class PooledObjects : public Engine::Object
{
public:
    PooledObjects() = default;

    /// The pool's identifier in the registry.
    const std::string& ObjectID() const { return _objectID; }
    /// Where new objects are created (none: at the scene root).
    const Engine::Ptr<Engine::Transform>& ParentTransform() const { return _parentTransform; }
    /// Sets where new objects are created.
    void SetParentTransform(Engine::Ptr<Engine::Transform> parent) { _parentTransform = std::move(parent); }
    /// Whether Recycle moves objects back under ParentTransform (off by default).
    bool RecycleToParentTransform() const { return _recycleToParentTransform; }
    /// Sets whether Recycle moves objects back under ParentTransform.
    void SetRecycleToParentTransform(bool value) { _recycleToParentTransform = value; }
    /// True once Initialize ran.
    bool IsInitialized() const { return _initialized; }
    /// How many objects wait in the pool.
    int32_t IdleCount() const { return static_cast<int32_t>(_objectPool.size()); }

    /// Prepares the pool once (later calls do nothing): keeps the id, template and parent and, when `instantiate`,
    /// creates `count` objects now. A negative count is logged and counts as 0.
    void Initialize(std::string objectID, Engine::Ptr<Engine::Prefab> prefab, int32_t count, bool instantiate,
                    Engine::Ptr<Engine::Transform> parentTransform = nullptr);

    /// The last recycled object as it is, or a new one under ParentTransform.
    Engine::Ptr<Engine::GameObject> TakeOut();
    /// A recycled object moved under `parent` (keeping its world placement when `worldPositionStays`), or a new
    /// one under `parent` with the template's local placement.
    Engine::Ptr<Engine::GameObject> TakeOut(const Engine::Ptr<Engine::Transform>& parent,
                                            bool worldPositionStays = true);
    /// An object under `parent` at `position` and `rotation`.
    Engine::Ptr<Engine::GameObject> TakeOut(const Engine::Ptr<Engine::Transform>& parent, Engine::Vector3 position,
                                            Engine::Quaternion rotation);
    /// An object under `parent` (a recycled one without keeping its world placement), then turned to `rotation`.
    Engine::Ptr<Engine::GameObject> TakeOut(const Engine::Ptr<Engine::Transform>& parent, Engine::Quaternion rotation);
    /// An object at `position` and `rotation` (a new one under ParentTransform).
    Engine::Ptr<Engine::GameObject> TakeOut(Engine::Vector3 position, Engine::Quaternion rotation);
    /// TakeOut at `position` with no rotation.
    Engine::Ptr<Engine::GameObject> TakeOut(Engine::Vector3 position);

    /// Puts `object` back (moving it under ParentTransform first when RecycleToParentTransform) and deactivates it.
    /// Ignored once the pool is destroyed. Nothing stops an object from being recycled twice or into another pool.
    void Recycle(const Engine::Ptr<Engine::GameObject>& object);

    /// Destroys every idle object and forgets the template; objects taken out stay alive.
    void Destroy();

protected:
    /// A new object was made: deactivates it.
    virtual void OnCreated(const Engine::Ptr<Engine::GameObject>& object);
    /// An object is taken out: activates it.
    virtual void OnTakenOut(const Engine::Ptr<Engine::GameObject>& object);
    /// An object came back: deactivates it.
    virtual void OnRecycled(const Engine::Ptr<Engine::GameObject>& object);

private:
    void ThrowIfNotInitialized() const;
    // The last idle object still alive (scene unloads destroy pooled objects too), or none.
    Engine::Ptr<Engine::GameObject> PopIdle();
    Engine::Ptr<Engine::GameObject> GetNew(const Engine::Ptr<Engine::Transform>& parent);
    Engine::Ptr<Engine::GameObject> GetNew(const Engine::Ptr<Engine::Transform>& parent, Engine::Vector3 position,
                                           Engine::Quaternion rotation);
    Engine::Ptr<Engine::GameObject> Finish(const Engine::Ptr<Engine::GameObject>& object);
    std::string Header() const;

    std::string _objectID;
    Engine::Ptr<Engine::Transform> _parentTransform;
    bool _recycleToParentTransform = false;
    Engine::Ptr<Engine::Prefab> _prefab;
    std::vector<Engine::Ptr<Engine::GameObject>> _objectPool;
    bool _initialized = false;
    bool _destroyed = false;
};

} // namespace Vesk::Utils::Pools
