/*
 * Hands out objects made from one prefab and takes them back for reuse. `Initialize` must come
 * first; each `TakeOut` then pops an idle object or makes a new one, places it, and lets `Finish`
 * activate it, so it is already in place when it becomes active. `Recycle` deactivates an object
 * and puts it back on the idle list. That list holds idle objects only: the pool keeps no track of
 * those in use.
 */
#include "utils/pools/PooledObjects.h"

#include <utility>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/Lifetime.h"

namespace Vesk::Utils::Pools
{

void PooledObjects::Initialize(std::string objectID, Engine::Ptr<Engine::Prefab> prefab, int32_t count,
                               bool instantiate, Engine::Ptr<Engine::Transform> parentTransform)
{
    // A second call changes nothing: id, prefab and objects stay as first set.
    if (_initialized)
        return;
    _objectID = std::move(objectID);
    _prefab = std::move(prefab);
    _parentTransform = std::move(parentTransform);
    // Must come before the reserve: -1 cast to `size_t` would be an enormous size. The id is
    // already stored, so the log header can name the pool.
    if (count < 0)
    {
        VDEBUG_LOG_ERROR(Header() + "Initialize - count " + std::to_string(count) + " is negative, using 0");
        count = 0;
    }
    _objectPool.reserve(static_cast<size_t>(count));
    // Without `instantiate` only the list's room is reserved and objects are made on demand.
    // `count` is no upper limit: with a count of 2, a third `TakeOut` makes a third object.
    if (instantiate)
        for (int32_t i = 0; i < count; ++i)
            if (Engine::Ptr<Engine::GameObject> object = GetNew(_parentTransform))
                _objectPool.push_back(std::move(object));
    _initialized = true;
}

// A reused object keeps the parent and position it was left with; only a new one is put under
// `_parentTransform`.
Engine::Ptr<Engine::GameObject> PooledObjects::TakeOut()
{
    ThrowIfNotInitialized();
    Engine::Ptr<Engine::GameObject> object = PopIdle();
    if (!object)
        object = GetNew(_parentTransform);
    return Finish(object);
}

Engine::Ptr<Engine::GameObject> PooledObjects::TakeOut(const Engine::Ptr<Engine::Transform>& parent,
                                                       bool worldPositionStays)
{
    ThrowIfNotInitialized();
    Engine::Ptr<Engine::GameObject> object = PopIdle();
    if (object)
    {
        // The caller may pass the transform of the very object just popped, and an object cannot
        // be its own parent; it then keeps the parent it has.
        if (parent.get() != object->transformRaw())
            object->transform()->SetParent(parent, worldPositionStays);
    }
    else
        object = GetNew(parent);
    return Finish(object);
}

Engine::Ptr<Engine::GameObject> PooledObjects::TakeOut(const Engine::Ptr<Engine::Transform>& parent,
                                                       Engine::Vector3 position, Engine::Quaternion rotation)
{
    ThrowIfNotInitialized();
    Engine::Ptr<Engine::GameObject> object = PopIdle();
    if (object)
    {
        // Parent first, then position and rotation, so the change of parent cannot shift the
        // requested placement.
        object->transform()->SetParent(parent);
        object->transform()->SetPositionAndRotation(position, rotation);
    }
    else
        object = GetNew(parent, position, rotation);
    return Finish(object);
}

Engine::Ptr<Engine::GameObject> PooledObjects::TakeOut(const Engine::Ptr<Engine::Transform>& parent,
                                                       Engine::Quaternion rotation)
{
    ThrowIfNotInitialized();
    Engine::Ptr<Engine::GameObject> object = PopIdle();
    if (object)
        object->transform()->SetParent(parent, false);
    else
        object = GetNew(parent);
    // Reused and new objects both get the rotation here, after parenting. The check is needed
    // because `GetNew` gives null once the pool is destroyed.
    if (object)
        object->transform()->SetRotation(rotation);
    return Finish(object);
}

Engine::Ptr<Engine::GameObject> PooledObjects::TakeOut(Engine::Vector3 position, Engine::Quaternion rotation)
{
    ThrowIfNotInitialized();
    Engine::Ptr<Engine::GameObject> object = PopIdle();
    // No parent is given, so a reused object stays where it hangs, while a new one goes under
    // `_parentTransform`.
    if (object)
        object->transform()->SetPositionAndRotation(position, rotation);
    else
        object = GetNew(_parentTransform, position, rotation);
    return Finish(object);
}

Engine::Ptr<Engine::GameObject> PooledObjects::TakeOut(Engine::Vector3 position)
{
    return TakeOut(position, Engine::Quaternion::identity());
}

void PooledObjects::Recycle(const Engine::Ptr<Engine::GameObject>& object)
{
    ThrowIfNotInitialized();
    // Objects still in use when the pool was destroyed may come back later; they are left
    // untouched and not stored.
    if (_destroyed)
        return;
    if (!Engine::IsAlive(object))
    {
        VDEBUG_LOG_WARNING(Header() + "Recycle - the object is missing or destroyed");
        return;
    }
    if (_recycleToParentTransform)
        object->transform()->SetParent(_parentTransform, false);
    _objectPool.push_back(object);
    OnRecycled(object);
}

void PooledObjects::Destroy()
{
    // Only idle objects are destroyed; those taken out stay with their users. Some idle ones may
    // have been destroyed from outside, hence the check.
    for (const Engine::Ptr<Engine::GameObject>& object : _objectPool)
        if (Engine::IsAlive(object))
            Engine::Destroy(object);
    _objectPool.clear();
    _objectPool.shrink_to_fit();
    _prefab.reset();
    // From here on `GetNew` logs an error and returns null instead of using the released prefab.
    // `_initialized` stays true, so `TakeOut` answers null rather than throwing.
    _destroyed = true;
}

void PooledObjects::OnCreated(const Engine::Ptr<Engine::GameObject>& object) { object->SetActive(false); }

void PooledObjects::OnTakenOut(const Engine::Ptr<Engine::GameObject>& object) { object->SetActive(true); }

void PooledObjects::OnRecycled(const Engine::Ptr<Engine::GameObject>& object) { object->SetActive(false); }

void PooledObjects::ThrowIfNotInitialized() const
{
    if (!_initialized)
        throw Engine::InvalidOperationException("Pool not initialized!");
}

Engine::Ptr<Engine::GameObject> PooledObjects::PopIdle()
{
    // Takes the most recently recycled object first and drops dead ones on the way: with A alive
    // and B destroyed, in that order, B is discarded, A is returned and the list ends empty.
    while (!_objectPool.empty())
    {
        Engine::Ptr<Engine::GameObject> object = std::move(_objectPool.back());
        _objectPool.pop_back();
        if (Engine::IsAlive(object))
            return object;
    }
    return nullptr;
}

Engine::Ptr<Engine::GameObject> PooledObjects::GetNew(const Engine::Ptr<Engine::Transform>& parent)
{
    if (_destroyed)
    {
        VDEBUG_LOG_ERROR(Header() + "TakeOut - the pool was destroyed and has no template left");
        return nullptr;
    }
    Engine::Ptr<Engine::GameObject> object = Engine::Instantiate(_prefab, parent);
    // New objects start inactive through `OnCreated`, whether they go to the idle list or straight
    // to a caller; in the second case `Finish` activates them.
    if (object)
        OnCreated(object);
    return object;
}

Engine::Ptr<Engine::GameObject> PooledObjects::GetNew(const Engine::Ptr<Engine::Transform>& parent,
                                                      Engine::Vector3 position, Engine::Quaternion rotation)
{
    Engine::Ptr<Engine::GameObject> object = GetNew(parent);
    if (object)
        object->transform()->SetPositionAndRotation(position, rotation);
    return object;
}

Engine::Ptr<Engine::GameObject> PooledObjects::Finish(const Engine::Ptr<Engine::GameObject>& object)
{
    // Null passes through unchanged, so callers of `TakeOut` must expect it from a destroyed pool.
    if (object)
        OnTakenOut(object);
    return object;
}

std::string PooledObjects::Header() const { return Core::LogHeader::For<PooledObjects>() + "(" + _objectID + ") "; }

} // namespace Vesk::Utils::Pools
