/*
 * Walks a scene object's subtree to set layers, hide flags or to run an action, and finds
 * transforms by path with inactive objects included. The public methods turn the handle into an
 * object and leave the recursion to the file-local helpers. A path search goes from the open
 * scenes to one scene, is split into segments there, and is then matched downwards from each root.
 */
#include "core/extensions/GameObjectExtensions.h"

#include "platform/scene/SceneManager.h"

namespace Vesk::Core::ExtensionMethods::GameObjectExtensions
{

namespace
{

void SetLayerRecursive(GameObject& object, int layer)
{
    object.SetLayer(layer);
    for (const Ptr<GameObject>& child : object.transformRaw()->childObjects())
        SetLayerRecursive(*child, layer);
}

void CollectSubtree(const Ptr<GameObject>& object, bool includeInactive, std::vector<Ptr<GameObject>>& objects)
{
    // Ends the whole branch: nothing below an inactive object is active in the hierarchy, so no
    // child needs a visit.
    if (!includeInactive && !object->activeInHierarchy())
        return;
    // The parent is added before its children, which gives the parents-first order of
    // RunOnChildrenRecursive.
    objects.push_back(object);
    for (const Ptr<GameObject>& child : object->transformRaw()->childObjects())
        CollectSubtree(child, includeInactive, objects);
}

void ApplyHideFlags(GameObject& object, Engine::HideFlags hideFlags)
{
    object.SetHideFlags(hideFlags);
    Transform* transform = object.transformRaw();
    // Count and child list are read again at each step, so no iterator is held across the
    // recursive call.
    for (int i = 0; i < transform->childCount(); ++i)
        ApplyHideFlags(*transform->childObjects()[static_cast<size_t>(i)], hideFlags);
}

// Splits at either separator and keeps empty segments: "A/B\C" gives A, B, C, while "A//B" gives
// A, "", B. The result has at least one segment, even for an empty path.
std::vector<std::string> SplitPath(std::string_view path)
{
    std::vector<std::string> segments;
    std::string current;
    for (char c : path)
    {
        if (c == Splitters[0] || c == Splitters[1])
        {
            segments.push_back(std::move(current));
            // A moved-from string has an unspecified value, so it is cleared before the next
            // segment is built.
            current.clear();
        }
        else
            current += c;
    }
    segments.push_back(std::move(current));
    return segments;
}

} // namespace

Ptr<Engine::Component> GetOrAddComponent(const Ptr<GameObject>& gameObject, std::type_index type)
{
    GameObject& object = ExtensionMethods::Detail::OwnerOf(gameObject);
    if (Ptr<Engine::Component> existing = object.GetComponent(type))
        return existing;
    return object.AddComponent(type);
}

void SetLayer(const Ptr<GameObject>& gameObject, int layer, bool includeChildren)
{
    GameObject& object = ExtensionMethods::Detail::OwnerOf(gameObject);
    if (includeChildren)
        SetLayerRecursive(object, layer);
    else
        object.SetLayer(layer);
}

void RunOnChildrenRecursive(const Ptr<GameObject>& gameObject,
                            const std::function<void(const Ptr<GameObject>&)>& action, bool includeInactive)
{
    // A null object is accepted quietly here, before anything is collected.
    if (!gameObject)
        return;
    // Collected first, as the engine's search does, so the action may change the hierarchy.
    std::vector<Ptr<GameObject>> objects;
    // Activity is tested now, so an object that the action deactivates later is still visited.
    CollectSubtree(gameObject, includeInactive, objects);
    for (const Ptr<GameObject>& object : objects)
        action(object);
}

void ApplyHideFlagsRecursively(const Ptr<GameObject>& gameObject, Engine::HideFlags hideFlags)
{
    ApplyHideFlags(ExtensionMethods::Detail::OwnerOf(gameObject), hideFlags);
}

void SetActive(std::span<const Ptr<GameObject>> gameObjects, bool active)
{
    for (const Ptr<GameObject>& object : gameObjects)
        ExtensionMethods::Detail::OwnerOf(object).SetActive(active);
}

Ptr<Transform> FindIncludingInactiveInAnyOpenedScene(std::optional<std::string_view> path)
{
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
        if (Ptr<Transform> found = FindIncludingInactiveInScene(path, Engine::SceneManager::GetSceneAt(i)))
            return found;
    return nullptr;
}

Ptr<Transform> FindIncludingInactiveInScene(std::optional<std::string_view> path, const Engine::Scene& scene)
{
    // The empty test must come before front() below, which is undefined on an empty view.
    if (!path || path->empty() || !scene.isLoaded() || !scene.IsValid())
        return nullptr;
    std::string_view relative = *path;
    // Drops one leading separator, so "/A/B" and "A/B" find the same transform.
    if (relative.front() == Splitters[0] || relative.front() == Splitters[1])
        relative.remove_prefix(1);
    std::vector<std::string> segments = SplitPath(relative);
    // Each root is tried: with two roots named A, the search for "A/B" goes on to the second when
    // the first has no B.
    for (const Ptr<GameObject>& root : scene.GetRootGameObjects())
        if (Ptr<Transform> found = FindAnywhereWithPath(root->transform(), segments, 0))
            return found;
    return nullptr;
}

Ptr<Transform> FindIncludingInactiveInScene(std::optional<std::string_view> path,
                                            std::optional<std::string_view> scenePath)
{
    if (!scenePath)
        return nullptr;
    return FindIncludingInactiveInScene(path, Engine::SceneManager::GetSceneByPath(*scenePath));
}

Ptr<Transform> FindAnywhereWithPath(const Ptr<Transform>& current, std::span<const std::string> segments,
                                    int currentDepth)
{
    // Also turns away an empty segment list, for which segments.size() - 1 below would wrap round.
    if (!current || currentDepth < 0 || static_cast<size_t>(currentDepth) >= segments.size())
        return nullptr;
    if (current->Name() != segments[static_cast<size_t>(currentDepth)])
        return nullptr;
    if (static_cast<size_t>(currentDepth) == segments.size() - 1)
        return current;
    // A failed branch returns null and the next sibling is tried, so children sharing a name are
    // all searched.
    for (int i = 0; i < current->childCount(); ++i)
        if (Ptr<Transform> found = FindAnywhereWithPath(current->GetChild(i), segments, currentDepth + 1))
            return found;
    return nullptr;
}

} // namespace Vesk::Core::ExtensionMethods::GameObjectExtensions
