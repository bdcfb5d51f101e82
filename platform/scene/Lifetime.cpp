/*
 * Ends the life of objects and moves roots between scenes. Destroy queues the object with the
 * scene host, or falls back to DestroyImmediate, which chooses the path for a game object, a
 * component or another object. The first two run their callbacks while the objects still count as
 * alive, then mark them destroyed, unlink them and hand a reference to the host until the end of
 * the frame. The _destroying flags keep callbacks from starting the same destruction again.
 * MarkTreeDestroyedSilently ends a tree without the disable and destroy callbacks.
 */
#include "platform/scene/Lifetime.h"

#include <algorithm>

#include "platform/diagnostics/CallbackGuard.h"
#include "platform/diagnostics/Log.h"
#include "platform/scene/ComponentEpoch.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/SceneAccess.h"
#include "platform/scene/SceneHost.h"
#include "platform/scene/SceneRegistry.h"
#include "platform/scene/Transform.h"

namespace Engine
{

// Answers null without a registry, for handle 0 and for an unknown or no longer valid scene;
// callers then have no list to update. The pointer leads to the scene's own list, not a copy.
std::vector<Ptr<GameObject>>* SceneAccess::SceneRoots(int sceneHandle)
{
    Detail::SceneRegistry* scenes = Detail::CurrentScenes();
    if (scenes == nullptr || sceneHandle == 0)
        return nullptr;
    Detail::SceneData* data = scenes->Find(sceneHandle);
    return data && data->valid ? &data->roots : nullptr;
}

void SceneAccess::MoveRootToScene(const Ptr<GameObject>& object, int sceneHandle)
{
    if (object->_sceneHandle == sceneHandle)
        return;
    // The argument may refer to an element of the very list erased from below, so a separate
    // reference is taken first.
    Ptr<GameObject> keep = object;
    if (std::vector<Ptr<GameObject>>* roots = SceneRoots(object->_sceneHandle))
        std::erase(*roots, keep);
    object->SetSceneHandleRecursive(sceneHandle);
    if (std::vector<Ptr<GameObject>>* roots = SceneRoots(sceneHandle))
        roots->push_back(keep);
}

// Parents come before their children. The pointers are raw: a caller that runs callbacks must hold
// the objects itself, as DestroyGameObjectNow does.
void SceneAccess::CollectTree(GameObject& object, std::vector<GameObject*>& objects)
{
    objects.push_back(&object);
    if (object._transform == nullptr)
        return;
    for (const Ptr<GameObject>& child : object._transform->childObjects())
        CollectTree(*child, objects);
}

// An inactive object cuts off its whole subtree. The result holds references, so the behaviours
// outlast changes to the tree while the caller works through them.
void SceneAccess::CollectAwakeBehaviours(GameObject& object, std::vector<Ptr<MonoBehaviour>>& behaviours)
{
    if (!object.activeInHierarchy() || !object.IsAlive())
        return;
    for (const Ptr<Component>& component : object._components)
        if (component->_awoken && component->IsAlive())
            if (auto behaviour = std::dynamic_pointer_cast<MonoBehaviour>(component))
                behaviours.push_back(std::move(behaviour));
    for (const Ptr<GameObject>& child : object._transform->childObjects())
        CollectAwakeBehaviours(*child, behaviours);
}

void SceneAccess::NotifyComponents(GameObject& object, void (Component::*hook)())
{
    if (!object.IsAlive() || object._destroying)
        return;
    // By index with a held reference: a hook may add or destroy components.
    for (size_t index = 0; index < object._components.size(); ++index)
    {
        Ptr<Component> component = object._components[index];
        if (component->IsAlive() && component->_awoken && !component->_destroying)
            ((*component).*hook)();
    }
}

void SceneAccess::NotifyRectDimensionsChanged(GameObject& object)
{
    NotifyComponents(object, &Component::EngineRectTransformDimensionsChange);
}

void SceneAccess::NotifyParentChanged(GameObject& object)
{
    // Hooks may detach or destroy objects, so this one is held and its children are walked from a
    // copy.
    Ptr<GameObject> keep = std::static_pointer_cast<GameObject>(object.weak_from_this().lock());
    NotifyComponents(object, &Component::EngineTransformParentChanged);
    if (object._transform == nullptr)
        return;
    std::vector<Ptr<GameObject>> children = object._transform->childObjects();
    for (const Ptr<GameObject>& child : children)
        NotifyParentChanged(*child);
}

// `keep` must be the caller's own reference to `object`: the list may hold the last other one, and
// erasing it would free the object in use.
void SceneAccess::DetachFromSiblings(GameObject& object, const Ptr<GameObject>& keep)
{
    Transform* transform = object.transformRaw();
    Transform* parent = transform ? transform->parentRaw() : nullptr;
    if (std::vector<Ptr<GameObject>>* siblings = Transform::SiblingList(parent, &object))
        std::erase(*siblings, keep);
}

namespace
{
void KeepUntilEndOfFrame(const Ptr<Object>& object)
{
    if (Detail::ISceneHost* host = Detail::CurrentSceneHost(); host && object)
        host->KeepUntilEndOfFrame(object);
}
} // namespace

// Works in passes over the whole tree, so each OnDisable comes before the first OnDestroy, and the
// hooks still see the tree's objects as alive.
void SceneAccess::DestroyGameObjectNow(GameObject& object)
{
    if (!object.IsAlive() || object._destroying)
        return;
    Ptr<GameObject> keep = std::static_pointer_cast<GameObject>(object.weak_from_this().lock());
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    std::vector<Ptr<GameObject>> keptTree;
    for (GameObject* node : tree)
    {
        // The whole tree is flagged and held before any callback runs: a callback that destroys
        // one of these objects returns at the check above, and the raw pointers in `tree` stay
        // valid.
        node->_destroying = true;
        keptTree.push_back(std::static_pointer_cast<GameObject>(node->weak_from_this().lock()));
    }

    // First everything stops (OnDisable, routines end), then everything is told it goes (OnDestroy).
    for (GameObject* node : tree)
    {
        std::vector<Ptr<Component>> components = node->_components;
        for (const Ptr<Component>& component : components)
            if (component->IsAlive())
                component->Deactivate();
        node->_activeInHierarchy = false;
    }
    for (GameObject* node : tree)
    {
        std::vector<Ptr<Component>> components = node->_components;
        for (const Ptr<Component>& component : components)
        {
            // A hook that ran earlier may already have destroyed this component on its own.
            if (!component->IsAlive() || component->_destroying)
                continue;
            component->_destroying = true;
            // A component that was never awoken gets no destroy callback.
            if (component->_awoken)
                component->EngineDestroy();
        }
    }
    for (GameObject* node : tree)
    {
        for (const Ptr<Component>& component : node->_components)
            component->MarkDestroyed();
        node->MarkDestroyed();
    }
    // Read after the callbacks, which may have moved the object to another parent.
    Transform* parentTransform = object.transformRaw() ? object.transformRaw()->parentRaw() : nullptr;
    Ptr<GameObject> parent =
        parentTransform && parentTransform->gameObjectRaw()
            ? std::static_pointer_cast<GameObject>(parentTransform->gameObjectRaw()->weak_from_this().lock())
            : nullptr;
    DetachFromSiblings(object, keep);
    // The parent is told after the object has left its list, so its hooks see the remaining
    // children.
    if (parent)
        NotifyComponents(*parent, &Component::EngineTransformChildrenChanged);
    KeepUntilEndOfFrame(keep);
}

void SceneAccess::DestroyComponentNow(Component& component)
{
    if (!component.IsAlive() || component._destroying)
        return;
    if (dynamic_cast<Transform*>(&component) != nullptr)
    {
        ENGINE_LOGF_ERROR("Destroying the transform of '{}' is not allowed: destroy the game object instead.",
                          component.Name());
        return;
    }
    // The owner's list may hold the last reference; without this one the erase below would free
    // the component while it is in use.
    Ptr<Component> keep = std::static_pointer_cast<Component>(component.weak_from_this().lock());
    component._destroying = true;
    // Callbacks run while the component is still alive and attached, so they can reach its game
    // object.
    component.Deactivate();
    if (component._awoken)
        component.EngineDestroy();
    component.MarkDestroyed();
    if (GameObject* owner = component._owner)
    {
        std::erase(owner->_components, keep);
        ++owner->_componentVersion;
        Detail::AdvanceComponentEpoch();
        // The cleared owner also makes a RefreshActiveInHierarchy walk in progress skip this
        // component.
        component._owner = nullptr;
    }
    KeepUntilEndOfFrame(keep);
}

// Behaviours leave the host and their coroutines stop, but the tree is not taken out of its root
// or sibling list here.
void SceneAccess::MarkTreeDestroyedSilently(GameObject& object)
{
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    Detail::ISceneHost* host = Detail::CurrentSceneHost();
    for (GameObject* node : tree)
    {
        for (const Ptr<Component>& component : node->_components)
        {
            if (auto* behaviour = dynamic_cast<MonoBehaviour*>(component.get()))
            {
                if (host != nullptr)
                    host->UnregisterBehaviour(*behaviour);
                behaviour->StopAllCoroutines();
            }
            component->_enableCalled = false;
            component->MarkDestroyed();
        }
        node->_activeInHierarchy = false;
        node->MarkDestroyed();
    }
}

void Destroy(Object* object, float delaySeconds)
{
    if (object == nullptr || !object->IsAlive())
        return;
    Detail::ISceneHost* host = Detail::CurrentSceneHost();
    Ptr<Object> shared = object->weak_from_this().lock();
    // Without a running host, or for an object no shared pointer owns, nothing can be queued:
    // destruction happens at once and the delay is ignored.
    if (host != nullptr && !host->IsShutDown() && shared)
    {
        host->QueueDestroy(std::move(shared), delaySeconds);
        return;
    }
    DestroyImmediate(object);
}

void DestroyImmediate(Object* object)
{
    if (object == nullptr || !object->IsAlive())
        return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object))
    {
        SceneAccess::DestroyGameObjectNow(*gameObject);
    }
    else if (auto* component = dynamic_cast<Component*>(object))
    {
        SceneAccess::DestroyComponentNow(*component);
    }
    else
    {
        // Marked before the callback, unlike components: OnObjectDestroyed already sees the object
        // as destroyed.
        object->MarkDestroyed();
        if (auto* destroyable = dynamic_cast<IDestroyable*>(object))
            Detail::Guarded([destroyable] { destroyable->OnObjectDestroyed(); });
    }
}

void DontDestroyOnLoad(Object* object)
{
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    // A component stands for its game object. Null and other kinds of object leave the pointer
    // null and end at the next check.
    if (gameObject == nullptr)
        if (auto* component = dynamic_cast<Component*>(object))
            gameObject = component->gameObjectRaw();
    if (gameObject == nullptr || !gameObject->IsAlive())
        return;
    if (gameObject->transformRaw()->parentRaw() != nullptr)
    {
        ENGINE_LOG_WARNING("DontDestroyOnLoad only works for root objects or components on root objects.");
        return;
    }
    Detail::SceneRegistry* scenes = Detail::CurrentScenes();
    if (scenes == nullptr)
        return;
    auto shared = std::static_pointer_cast<GameObject>(gameObject->weak_from_this().lock());
    // The handle change reaches the children as well, while only the root itself moves between the
    // root lists.
    SceneAccess::MoveRootToScene(shared, scenes->DontDestroyOnLoadScene().handle);
}

} // namespace Engine
