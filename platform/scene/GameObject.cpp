/*
 * Builds game objects, keeps their component lists and active state, and searches the loaded
 * scenes for them. Create attaches a Transform first and enters the object in the creation
 * target's roots; later components pass through AttachComponent or ReplaceTransform, which keep
 * the transform at the front of the list and advance both the object's version and the shared
 * component epoch. SetActive leads to RefreshActiveInHierarchy, which derives the effective state
 * from the parent and carries it down the tree. The searches work on copied root lists and pass
 * over inactive subtrees.
 */
#include "platform/scene/GameObject.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"
#include "platform/object/TypeName.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/ComponentEpoch.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneAccess.h"
#include "platform/scene/SceneRegistry.h"
#include "platform/scene/Transform.h"

namespace Engine
{

GameObject::GameObject(ConstructionKey, std::string name) : Object(std::move(name)) {}

namespace Detail
{
namespace
{
// Starts at 1, so a cache whose remembered epoch is 0 counts as stale on its first check.
uint64_t& Epoch()
{
    static uint64_t epoch = 1;
    return epoch;
}
} // namespace

uint64_t ComponentEpoch() { return Epoch(); }

void AdvanceComponentEpoch() { ++Epoch(); }
} // namespace Detail

GameObject::~GameObject()
{
    Detail::AdvanceComponentEpoch();
    // Components held elsewhere outlive this object: they must not point back at it.
    for (const Ptr<Component>& component : _components)
        if (component)
            component->_owner = nullptr;
}

Ptr<GameObject> GameObject::Create(std::string name)
{
    auto object = MakeObject<GameObject>(ConstructionKey{}, std::move(name));
    object->AttachComponent(MakeObject<Transform>());
    // Without a registry or a creation target the object is still made, but keeps scene handle 0
    // and is in no root list.
    if (Detail::SceneRegistry* scenes = Detail::CurrentScenes())
    {
        if (Detail::SceneData* target = scenes->CreationTarget())
        {
            object->_sceneHandle = target->handle;
            target->roots.push_back(object);
        }
    }
    return object;
}

Ptr<GameObject> GameObject::Create(std::string name, const Ptr<Transform>& parent)
{
    // The object starts as a root of the creation target, and SetParent then moves it below the
    // parent.
    Ptr<GameObject> object = Create(std::move(name));
    if (parent)
        object->_transform->SetParent(parent, false);
    return object;
}

void GameObject::SetName(std::string name)
{
    // Each component stores its own copy of the name, so the string may be moved from only after
    // this loop.
    for (const Ptr<Component>& component : _components)
        component->Object::SetName(name);
    Object::SetName(std::move(name));
}

Ptr<Transform> GameObject::transform() const
{
    if (_transform == nullptr)
        return nullptr;
    // Shares ownership with the first component while pointing at the Transform, which needs no
    // cast; this relies on the transform staying at the front of the list.
    return Ptr<Transform>(_components.front(), _transform);
}

void GameObject::SetActive(bool value)
{
    if (_activeSelf == value)
        return;
    _activeSelf = value;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy()
{
    // A root counts as having an active parent. An object with its own flag on below an inactive
    // parent gets true && false = false, so switching that flag there changes nothing and runs no
    // callbacks.
    Transform* parent = _transform ? _transform->parentRaw() : nullptr;
    GameObject* parentObject = parent ? parent->gameObjectRaw() : nullptr;
    bool parentActive = parent == nullptr || (parentObject != nullptr && parentObject->_activeInHierarchy);
    bool active = _activeSelf && parentActive && IsAlive();
    if (active == _activeInHierarchy)
        return;
    _activeInHierarchy = active;

    // Callbacks may change the tree: walk copies, and hold this object meanwhile.
    Ptr<Object> keepAlive = weak_from_this().lock();
    std::vector<Ptr<Component>> components = _components;
    for (const Ptr<Component>& component : components)
    {
        // A callback switched this object again, and the nested refresh has already brought the
        // components to the newer state; going on would apply the outdated one.
        if (_activeInHierarchy != active)
            break;
        // An earlier callback removed this component from the object, which cleared its owner.
        if (component->_owner != this)
            continue;
        if (active)
            component->Activate();
        else
            component->Deactivate();
    }
    if (_transform == nullptr)
        return;
    std::vector<Ptr<GameObject>> children = _transform->childObjects();
    // Children moved elsewhere by a callback are skipped. The others work out their state from
    // this object's current flag, so this stays correct after the loop above was left early.
    for (const Ptr<GameObject>& child : children)
        if (child->_transform && child->_transform->parentRaw() == _transform)
            child->RefreshActiveInHierarchy();
}

void GameObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31)
        throw ArgumentException("Layer must be in the range 0 to 31.");
    _layer = layer;
}

Scene GameObject::scene() const { return Scene(_sceneHandle); }

// Changes handles only; the root lists are the business of the caller, as in
// SceneAccess::MoveRootToScene.
void GameObject::SetSceneHandleRecursive(int handle)
{
    _sceneHandle = handle;
    if (_transform == nullptr)
        return;
    for (const Ptr<GameObject>& child : _transform->childObjects())
        child->SetSceneHandleRecursive(handle);
}

// Both checks come before any change, so a rejected component leaves the object and itself as they
// were.
void GameObject::AttachComponent(const Ptr<Component>& component)
{
    if (!component)
        throw ArgumentNullException("Value cannot be null.", "component");
    if (component->_owner != nullptr)
        throw ArgumentException("The component is already attached to a game object.");
    component->_owner = this;
    component->Object::SetName(Name());
    if (_transform == nullptr)
    {
        auto* asTransform = dynamic_cast<Transform*>(component.get());
        if (asTransform != nullptr)
        {
            // The first transform goes to the front, even before components already there, because
            // transform() and ReplaceTransform read it from that place. It returns without calling
            // Activate.
            _transform = asTransform;
            _components.insert(_components.begin(), component);
            ++_componentVersion;
            Detail::AdvanceComponentEpoch();
            return;
        }
    }
    _components.push_back(component);
    ++_componentVersion;
    Detail::AdvanceComponentEpoch();
    // Activation comes last, so callbacks it runs find the component already listed, named and
    // counted in the version. On an inactive object it waits for RefreshActiveInHierarchy.
    if (_activeInHierarchy && IsAlive())
        component->Activate();
}

Ptr<Component> GameObject::AddComponent(Ptr<Component> component)
{
    // A further transform replaces the present one, as an object holds just one. A null component
    // falls through to AttachComponent, which throws.
    if (component && dynamic_cast<Transform*>(component.get()) != nullptr && _transform != nullptr)
        ReplaceTransform(std::static_pointer_cast<Transform>(component));
    else
        AttachComponent(component);
    return component;
}

Ptr<Component> GameObject::AddComponent(std::type_index type)
{
    const TypeInfo* info = TypeRegistry::Global().Find(type);
    if (info == nullptr)
    {
        ENGINE_LOGF_ERROR("AddComponent: the type '{}' is not registered", TypeName(type));
        return nullptr;
    }
    Ptr<Component> component;
    try
    {
        component = TypeRegistry::Global().Create<Component>(*info);
    }
    catch (const std::exception& exception)
    {
        ENGINE_LOGF_ERROR("AddComponent: cannot create '{}': {}", TypeName(type), DescribeException(exception));
        return nullptr;
    }
    if (!component)
    {
        ENGINE_LOGF_ERROR("AddComponent: '{}' is not a component", TypeName(type));
        return nullptr;
    }
    // Outside the try block: only failures to create the component are turned into a logged error
    // and null.
    return AddComponent(component);
}

Ptr<Component> GameObject::GetComponent(std::type_index type) const
{
    const TypeRegistry& registry = TypeRegistry::Global();
    for (const Ptr<Component>& component : _components)
    {
        std::type_index actual(typeid(*component));
        // The exact type is compared first, so a component of an unregistered type is still found
        // by its own type.
        if (actual == type || registry.IsAssignableFrom(type, actual))
            return component;
    }
    return nullptr;
}

void GameObject::ReplaceTransform(const Ptr<Transform>& replacement)
{
    if (_transform == nullptr)
    {
        AttachComponent(replacement);
        return;
    }
    if (replacement->_owner != nullptr)
        throw ArgumentException("The component is already attached to a game object.");
    // Holds the old transform, which the raw pointer below still uses, until the swap is complete.
    Ptr<Component> old = _components.front();
    Transform* previous = _transform;
    replacement->_localPosition = previous->_localPosition;
    replacement->_localRotation = previous->_localRotation;
    replacement->_localScale = previous->_localScale;
    replacement->_parent = previous->_parent;
    replacement->_children = std::move(previous->_children);
    previous->_children.clear();
    // Children point back at the transform itself, so each must be redirected to the new one. The
    // parent's list holds game objects and needs no change.
    for (const Ptr<GameObject>& child : replacement->_children)
        child->_transform->_parent = replacement.get();
    replacement->_owner = this;
    replacement->Object::SetName(Name());
    // The replacement does not go through Activate here, so it takes over the awoken state.
    replacement->_awoken = previous->_awoken;
    previous->_owner = nullptr;
    previous->_parent = nullptr;
    // Whoever still holds the old transform sees it as destroyed, with no owner, parent or
    // children.
    previous->MarkDestroyed();
    _components.front() = replacement;
    ++_componentVersion;
    Detail::AdvanceComponentEpoch();
    _transform = replacement.get();
    _transform->MarkChanged();
}

namespace
{
void CollectLoadedRoots(std::vector<Ptr<GameObject>>& roots)
{
    Detail::SceneRegistry* scenes = Detail::CurrentScenes();
    if (scenes == nullptr)
        return;
    for (Detail::SceneData* scene : scenes->Loaded())
        roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
    if (Detail::SceneData* kept = scenes->DontDestroyOnLoadSceneIfAny())
        roots.insert(roots.end(), kept->roots.begin(), kept->roots.end());
}

// Depth-first, an object before its children. An inactive object ends the search of its whole
// subtree, since nothing below it can be active in the hierarchy.
template <class Match> Ptr<GameObject> FindFirst(const Ptr<GameObject>& object, const Match& match)
{
    if (!object->activeInHierarchy())
        return nullptr;
    if (match(*object))
        return object;
    for (const Ptr<GameObject>& child : object->transformRaw()->childObjects())
        if (Ptr<GameObject> found = FindFirst(child, match))
            return found;
    return nullptr;
}

template <class Match>
void FindAll(const Ptr<GameObject>& object, const Match& match, std::vector<Ptr<GameObject>>& results)
{
    if (!object->activeInHierarchy())
        return;
    // A match does not stop the descent: matching objects below it are added as well, after it.
    if (match(*object))
        results.push_back(object);
    for (const Ptr<GameObject>& child : object->transformRaw()->childObjects())
        FindAll(child, match, results);
}
} // namespace

Ptr<GameObject> GameObject::Find(const std::string& name)
{
    std::vector<Ptr<GameObject>> roots;
    CollectLoadedRoots(roots);
    std::string_view path = name;
    bool fromRoot = !path.empty() && path.front() == '/';
    if (fromRoot)
        path.remove_prefix(1);
    // "/A/B/C" sets fromRoot and gives first = "A" and rest = "B/C"; plain "A" has no slash, so
    // first is "A" and rest is empty.
    size_t slash = path.find('/');
    std::string first(path.substr(0, slash));
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    auto matchesPath = [&](GameObject& object) {
        if (object.Name() != first)
            return false;
        if (rest.empty())
            return true;
        Ptr<Transform> found = object.transformRaw()->Find(rest);
        // The target at the end of the path must be active too; otherwise the search goes on with
        // the next object named like the first part.
        return found && found->gameObjectRaw()->activeInHierarchy();
    };
    for (const Ptr<GameObject>& root : roots)
    {
        Ptr<GameObject> found;
        // A leading slash tests the roots alone; without it the first part of the path may match
        // at any depth.
        if (fromRoot)
            found = root->activeInHierarchy() && matchesPath(*root) ? root : nullptr;
        else
            found = FindFirst(root, matchesPath);
        // The match is the object for the first part of the path, so the rest is looked up once
        // more to reach the target.
        if (found)
            return rest.empty() ? found : found->transformRaw()->Find(rest)->gameObject();
    }
    return nullptr;
}

Ptr<GameObject> GameObject::FindWithTag(const std::string& tag)
{
    std::vector<Ptr<GameObject>> roots;
    CollectLoadedRoots(roots);
    for (const Ptr<GameObject>& root : roots)
        if (Ptr<GameObject> found = FindFirst(root, [&](GameObject& object) { return object.CompareTag(tag); }))
            return found;
    return nullptr;
}

std::vector<Ptr<GameObject>> GameObject::FindGameObjectsWithTag(const std::string& tag)
{
    std::vector<Ptr<GameObject>> roots;
    CollectLoadedRoots(roots);
    std::vector<Ptr<GameObject>> results;
    for (const Ptr<GameObject>& root : roots)
        FindAll(root, [&](GameObject& object) { return object.CompareTag(tag); }, results);
    return results;
}

} // namespace Engine
