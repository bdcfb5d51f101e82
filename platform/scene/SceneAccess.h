#pragma once

// Privileged operations on the object tree shared by scenes, destruction and the Runtime.
// Engine-internal.

#include <vector>

#include "platform/object/Object.h"

namespace Engine
{

class GameObject;
class Component;
class MonoBehaviour;

struct SceneAccess
{
    /// The root list of the scene with this handle, or null.
    static std::vector<Ptr<GameObject>>* SceneRoots(int sceneHandle);
    /// Puts a parentless object at the end of a scene's roots (removing it from its old scene's roots).
    static void MoveRootToScene(const Ptr<GameObject>& object, int sceneHandle);
    /// Full destruction with callbacks (see DestroyImmediate).
    static void DestroyGameObjectNow(GameObject& object);
    /// Destroys one component with callbacks.
    static void DestroyComponentNow(Component& component);
    /// Marks an object tree destroyed and ends its routines without calling anyone.
    static void MarkTreeDestroyedSilently(GameObject& object);
    /// Removes the object from its parent's children, or from its scene's roots when it has no parent.
    static void DetachFromSiblings(GameObject& object, const Ptr<GameObject>& keep);
    /// Appends the object and its descendants in pre-order.
    static void CollectTree(GameObject& object, std::vector<GameObject*>& objects);
    /// Appends every awake behaviour on active objects of the tree, pre-order.
    static void CollectAwakeBehaviours(GameObject& object, std::vector<Ptr<MonoBehaviour>>& behaviours);
    /// Calls `hook` on every awake, living component of the object (scene-graph notifications).
    static void NotifyComponents(GameObject& object, void (Component::*hook)());
    /// Tells the object's components that its RectTransform changed size.
    static void NotifyRectDimensionsChanged(GameObject& object);
    /// Tells the object and everything below it that a parent above them changed.
    static void NotifyParentChanged(GameObject& object);
};

} // namespace Engine
