#pragma once

// Component searches up and down the hierarchy, get-or-add, layers, hide flags and activation over
// subtrees, and search by path in open scenes.

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/extensions/SceneNode.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/HideFlags.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace Vesk::Core::ExtensionMethods::GameObjectExtensions
{

using Engine::GameObject;
using Engine::Ptr;
using Engine::Transform;

/// The separators of hierarchy paths: "/" and a backslash.
inline constexpr std::array<char, 2> Splitters = {'/', '\\'};

namespace Detail
{
/// Reusable temporary lists of one element type, so frequent searches do not allocate.
template <class T> class ListPool
{
public:
    /// A list taken from the pool for the lifetime of the lease, handed back cleared on every path.
    class Lease
    {
    public:
        Lease() : _list(Take()) {}
        ~Lease()
        {
            _list.clear();
            Pool().push_back(std::move(_list));
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        /// The leased list.
        std::vector<T>& List() { return _list; }

    private:
        std::vector<T> _list;
    };

    /// Lists currently idle in this thread's pool.
    static size_t IdleCount() { return Pool().size(); }

private:
    static std::vector<std::vector<T>>& Pool()
    {
        thread_local std::vector<std::vector<T>> pool;
        return pool;
    }
    static std::vector<T> Take()
    {
        auto& pool = Pool();
        if (pool.empty())
            return {};
        std::vector<T> list = std::move(pool.back());
        pool.pop_back();
        return list;
    }
};

/// First T of the list of T components on `start` and its ancestors, nearest first.
template <class T> Ptr<T> FirstInParents(GameObject& start, bool includeInactive)
{
    typename ListPool<Ptr<T>>::Lease lease;
    std::vector<Ptr<T>>& found = lease.List();
    for (Transform* node = start.transformRaw(); node != nullptr; node = node->parentRaw())
    {
        GameObject* object = node->gameObjectRaw();
        if (object == nullptr || (!includeInactive && !object->activeInHierarchy()))
            continue;
        object->GetComponents(found);
    }
    return found.empty() ? nullptr : found.front();
}

/// The first object (nearest first, active or not) that carries a T answers it.
template <class T> Ptr<T> FirstOnAnyParent(Transform* start)
{
    for (Transform* node = start; node != nullptr; node = node->parentRaw())
        if (GameObject* object = node->gameObjectRaw())
            if (Ptr<T> found = object->GetComponent<T>())
                return found;
    return nullptr;
}

/// The parent scene object of `object`, or null for a root.
inline GameObject* ParentObject(GameObject& object)
{
    Transform* parent = object.transformRaw() ? object.transformRaw()->parentRaw() : nullptr;
    return parent ? parent->gameObjectRaw() : nullptr;
}

template <class T> void CollectTop(GameObject& object, std::vector<Ptr<T>>& destList)
{
    if (Ptr<T> found = object.GetComponent<T>())
    {
        destList.push_back(std::move(found));
        return;
    }
    // Index walk: the list is read again at every step, as the engine's child access does.
    Transform* transform = object.transformRaw();
    for (int i = 0; transform != nullptr && i < transform->childCount(); ++i)
        CollectTop(*transform->childObjects()[static_cast<size_t>(i)], destList);
}
} // namespace Detail

/// The first T on the object or its ancestors, nearest first (inactive objects only with includeInactive).
template <class T, SceneNode Source> Ptr<T> GetComponentInParent(const Ptr<Source>& source, bool includeInactive)
{
    return Detail::FirstInParents<T>(ExtensionMethods::Detail::OwnerOf(source), includeInactive);
}

/// GetComponentInParent starting at the parent of the component's object; null for a root.
template <class T, class Source>
requires std::derived_from<Source, Engine::Component>
Ptr<T> GetComponentInParentExclusive(const Ptr<Source>& component, bool includeInactive)
{
    GameObject* parent = Detail::ParentObject(ExtensionMethods::Detail::OwnerOf(component));
    return parent ? Detail::FirstInParents<T>(*parent, includeInactive) : nullptr;
}

/// The T of the nearest object that has one, whatever the objects' active state; null when none has.
template <class T, SceneNode Source> Ptr<T> GetComponentInParents(const Ptr<Source>& source)
{
    return Detail::FirstOnAnyParent<T>(ExtensionMethods::Detail::OwnerOf(source).transformRaw());
}

/// GetComponentInParents starting at the parent of the component's object; null for a root.
template <class T, class Source>
requires std::derived_from<Source, Engine::Component>
Ptr<T> GetComponentInParentsExclusive(const Ptr<Source>& component)
{
    GameObject* parent = Detail::ParentObject(ExtensionMethods::Detail::OwnerOf(component));
    return parent ? Detail::FirstOnAnyParent<T>(parent->transformRaw()) : nullptr;
}

/// The engine's parent search as a try-pattern: true with the found T, false with null.
template <class T, SceneNode Source>
bool TryGetComponentInParent(const Ptr<Source>& source, Ptr<T>& result, bool includeInactive = false)
{
    result = ExtensionMethods::Detail::OwnerOf(source).template GetComponentInParent<T>(includeInactive);
    return result != nullptr;
}

/// The engine's search of the object and its descendants as a try-pattern.
template <class T, SceneNode Source>
bool TryGetComponentInChildren(const Ptr<Source>& source, Ptr<T>& result, bool includeInactive = false)
{
    result = ExtensionMethods::Detail::OwnerOf(source).template GetComponentInChildren<T>(includeInactive);
    return result != nullptr;
}

/// Appends to destList (not cleared) the T components with no T above them within the subtree; answers
/// destList.
template <class T, SceneNode Source>
std::vector<Ptr<T>>& GetTopComponentsInChildren(const Ptr<Source>& source, std::vector<Ptr<T>>& destList)
{
    Detail::CollectTop(ExtensionMethods::Detail::OwnerOf(source), destList);
    return destList;
}
/// GetTopComponentsInChildren into a new list.
template <class T, SceneNode Source> std::vector<Ptr<T>> GetTopComponentsInChildren(const Ptr<Source>& source)
{
    std::vector<Ptr<T>> destList;
    GetTopComponentsInChildren(source, destList);
    return destList;
}

/// All T components of the object, then those of each direct child in index order (one level only).
template <class T> std::vector<Ptr<T>> GetComponentsUpToFirstChildren(const Ptr<GameObject>& gameObject)
{
    GameObject& object = ExtensionMethods::Detail::OwnerOf(gameObject);
    std::vector<Ptr<T>> results = object.GetComponents<T>();
    for (const Ptr<GameObject>& child : object.transformRaw()->childObjects())
        child->GetComponents(results);
    return results;
}

/// The object's T, else a newly added T.
template <class T> Ptr<T> GetOrAddComponent(const Ptr<GameObject>& gameObject)
{
    GameObject& object = ExtensionMethods::Detail::OwnerOf(gameObject);
    if (Ptr<T> existing = object.GetComponent<T>())
        return existing;
    return object.AddComponent<T>();
}
/// GetOrAddComponent telling whether the component was added.
template <class T> Ptr<T> GetOrAddComponent(const Ptr<GameObject>& gameObject, bool& newlyAdded)
{
    GameObject& object = ExtensionMethods::Detail::OwnerOf(gameObject);
    newlyAdded = false;
    if (Ptr<T> existing = object.GetComponent<T>())
        return existing;
    newlyAdded = true;
    return object.AddComponent<T>();
}
/// The object's existing BaseT (a base class or an interface), else a newly added T, as a BaseT.
template <class BaseT, class T>
requires std::derived_from<T, BaseT>
Ptr<BaseT> GetOrAddComponent(const Ptr<GameObject>& gameObject)
{
    GameObject& object = ExtensionMethods::Detail::OwnerOf(gameObject);
    if (Ptr<BaseT> existing = object.GetComponent<BaseT>())
        return existing;
    return object.AddComponent<T>();
}
/// GetOrAddComponent for a run-time component type (registered types only; null with an error otherwise).
Ptr<Engine::Component> GetOrAddComponent(const Ptr<GameObject>& gameObject, std::type_index type);

/// Sets the object's layer; with includeChildren also that of every object below it, inactive ones included.
void SetLayer(const Ptr<GameObject>& gameObject, int layer, bool includeChildren = false);

/// Calls action for the object and every object below it, parents first; inactive objects (and what is
/// below them) only with includeInactive. Nothing for a null object.
void RunOnChildrenRecursive(const Ptr<GameObject>& gameObject,
                            const std::function<void(const Ptr<GameObject>&)>& action, bool includeInactive = true);

/// Sets the hide flags on the object, then on each child in index order, recursively.
void ApplyHideFlagsRecursively(const Ptr<GameObject>& gameObject, Engine::HideFlags hideFlags);

/// Sets the active flag of each object in order (an empty span stands for a missing collection);
/// NullReferenceException at a null element, the earlier ones staying set.
void SetActive(std::span<const Ptr<GameObject>> gameObjects, bool active);

/// The transform at `path` ("/" or backslash separated, from a root) in the first loaded scene holding one,
/// inactive objects included; null when none.
Ptr<Transform> FindIncludingInactiveInAnyOpenedScene(std::optional<std::string_view> path);
/// The transform at `path` in `scene`, inactive objects included; null for a null or empty path or a scene
/// that is not loaded and valid.
Ptr<Transform> FindIncludingInactiveInScene(std::optional<std::string_view> path, const Engine::Scene& scene);
/// The same in the loaded scene with the path scenePath; null for a null scene path.
Ptr<Transform> FindIncludingInactiveInScene(std::optional<std::string_view> path,
                                            std::optional<std::string_view> scenePath);
/// current when its name is segments[currentDepth] and that is the last segment; else the first match among
/// its children (in index order) for the following segments; null otherwise.
Ptr<Transform> FindAnywhereWithPath(const Ptr<Transform>& current, std::span<const std::string> segments,
                                    int currentDepth);

} // namespace Vesk::Core::ExtensionMethods::GameObjectExtensions
