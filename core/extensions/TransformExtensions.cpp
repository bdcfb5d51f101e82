/*
 * Works on a transform's children, its path through the hierarchy, its nearest canvas and its
 * change signal. Most functions throw NullReferenceException for a null transform, but GetPath,
 * GetChildren and TryGetCanvasCamera answer with an empty or false result instead. The functions
 * that remove or move children change the list they walk, so each has its own way to stay in step
 * with it. Change listeners of one object share a single monitor component, which is added at the
 * first registration.
 */
#include "core/extensions/TransformExtensions.h"

#include <algorithm>
#include <memory>

#include "core/extensions/GameObjectExtensions.h"
#include "core/logging/Debug.h"
#include "platform/object/TypeName.h"
#include "platform/scene/Lifetime.h"
#include "platform/ui/Canvas.h"

namespace Vesk::Core::ExtensionMethods::TransformExtensions
{

namespace
{

Transform& Require(const Ptr<Transform>& transform)
{
    if (!transform)
        throw Engine::NullReferenceException();
    return *transform;
}

bool IsExcluded(const Ptr<GameObject>& object, std::span<const Ptr<GameObject>> excludedObjects)
{
    // Compares pointers, not names or contents; an empty list excludes nothing.
    return std::find(excludedObjects.begin(), excludedObjects.end(), object) != excludedObjects.end();
}

Ptr<Engine::Canvas> NearestCanvas(Transform& transform)
{
    GameObject* object = transform.gameObjectRaw();
    return object ? object->GetComponentInParent<Engine::Canvas>() : nullptr;
}

} // namespace

void DestroyChildren(const Ptr<Transform>& transform, std::span<const Ptr<GameObject>> excludedObjects)
{
    // A copy: outside play destruction is immediate and removes children while we walk.
    std::vector<Ptr<GameObject>> children = Require(transform).childObjects();
    for (const Ptr<GameObject>& child : children)
        if (!IsExcluded(child, excludedObjects))
            Engine::Destroy(child);
}

void DestroyChildrenImmediate(const Ptr<Transform>& transform, std::span<const Ptr<GameObject>> excludedObjects)
{
    Transform& parent = Require(transform);
    int index = 0;
    // The count is read anew each turn because a destroyed child leaves the list and the next one
    // slides into its index. With A, B, C and B excluded, A goes at index 0, B is passed there,
    // and C goes at index 1.
    while (index < parent.childCount())
    {
        Ptr<GameObject> child = parent.childObjects()[static_cast<size_t>(index)];
        if (IsExcluded(child, excludedObjects))
        {
            ++index;
            continue;
        }
        Engine::DestroyImmediate(child);
        // An object that would not leave is stepped over, so the walk always ends.
        if (index < parent.childCount() && parent.childObjects()[static_cast<size_t>(index)] == child)
            ++index;
    }
}

void ReParentChildren(const Ptr<Transform>& transform, const Ptr<Transform>& newTransform, bool worldPositionStays)
{
    Transform& parent = Require(transform);
    // Must come before the loop, which ends only when no child is left. A null newTransform skips
    // the test, as the scene's roots cannot lie below this transform.
    if (newTransform && newTransform->IsChildOf(transform))
    {
        VDEBUG_LOG_ERROR("Cannot re-parent the children of '" + parent.Name() +
                         "' onto itself or one of its descendants");
        return;
    }
    while (parent.childCount() > 0)
    {
        // Taking child 0 each time moves the children in their existing order and needs no index
        // while the list shrinks.
        Ptr<Transform> first = parent.GetChild(0);
        first->SetParent(newTransform, worldPositionStays);
        // The engine refused the move (it logged why); stop instead of trying for ever.
        if (parent.childCount() > 0 && parent.GetChild(0) == first)
            return;
    }
}

Engine::Seq<Ptr<Transform>> GetChildren(const Ptr<Transform>& transform)
{
    using Seq = Engine::Seq<Ptr<Transform>>;
    // The sequence holds only a weak reference, so it does not keep the transform alive. A null or
    // vanished parent simply ends it.
    Engine::Weak<Transform> weakParent = transform;
    return Seq([weakParent]() -> Seq::Cursor {
        // Each cursor gets its own index, held by pointer because the inner lambda cannot change
        // its captured values. Removing a child already handed out shifts the rest down: after
        // removing child 0, index 1 yields what was child 2. Copy the children first if the loop
        // removes them.
        auto index = std::make_shared<int>(0);
        return [weakParent, index]() -> std::optional<Ptr<Transform>> {
            Ptr<Transform> parent = weakParent.lock();
            if (!parent || *index >= parent->childCount())
                return std::nullopt;
            return parent->GetChild((*index)++);
        };
    });
}

std::string GetPath(const Ptr<Transform>& transform)
{
    std::string path;
    // Climbs from the leaf and inserts at the front: "/Leaf", then "/Child/Leaf", then
    // "/Root/Child/Leaf".
    for (Transform* node = transform.get(); node != nullptr; node = node->parentRaw())
        path.insert(0, "/" + node->Name());
    return path;
}

std::string GetPath(const Ptr<GameObject>& gameObject)
{
    return gameObject ? GetPath(gameObject->transform()) : std::string();
}

std::string GetFullPath(const Ptr<Engine::Component>& component)
{
    // Unlike GetPath, null throws here, since the type name is read from the object itself.
    if (!component)
        throw Engine::NullReferenceException();
    return GetPath(component->transform()) + " C:" + Engine::TypeName(typeid(*component));
}

Engine::Vector3 GetCanvasPosition(const Ptr<Transform>& transform)
{
    Transform& self = Require(transform);
    Ptr<Engine::Canvas> canvas = NearestCanvas(self);
    // Zero is also the answer for an element exactly at the canvas's origin, so callers cannot
    // tell the two cases apart by the result.
    if (!canvas)
        return Engine::Vector3::zero();
    return canvas->transform()->InverseTransformPoint(self.position());
}

bool TryGetCanvasCamera(const Ptr<Engine::RectTransform>& transform, Ptr<Engine::Camera>& camera)
{
    camera = nullptr;
    if (!Engine::IsAlive(transform))
        return false;
    Ptr<Engine::Canvas> canvas = NearestCanvas(*transform);
    if (!canvas)
        return false;
    camera = canvas->worldCamera();
    // Callers should go by the returned value: camera is assigned before this test, so the pointer
    // alone does not say whether the camera is alive.
    return Engine::IsAlive(camera);
}

void Reset(const Ptr<Transform>& transform)
{
    Transform& self = Require(transform);
    self.SetPosition(Engine::Vector3::zero());
    self.SetRotation(Engine::Quaternion::identity());
    // Only the scale is local; a scaled parent still affects the size in the world.
    self.SetLocalScale(Engine::Vector3::one());
}

void ResetLocal(const Ptr<Transform>& transform)
{
    Transform& self = Require(transform);
    self.SetLocalPosition(Engine::Vector3::zero());
    self.SetLocalRotation(Engine::Quaternion::identity());
    self.SetLocalScale(Engine::Vector3::one());
}

void RegisterChangeSignalListener(const Ptr<Transform>& transform, const ChangeSignalListener& listener)
{
    GameObject& object = ExtensionMethods::Detail::OwnerOf(transform);
    Ptr<Utils::TransformChangeMonitor> monitor = GameObjectExtensions::GetOrAddComponent<Utils::TransformChangeMonitor>(
        ExtensionMethods::Detail::SharedOwner(object));
    // Not saved in the editor or in builds, not editable, kept when unused assets are unloaded.
    monitor->SetHideFlags(static_cast<Engine::HideFlags>(60));
    monitor->TransformChanged().AddListener(listener);
}

void UnregisterChangeSignalListener(const Ptr<Transform>& transform, const ChangeSignalListener& listener)
{
    GameObject& object = ExtensionMethods::Detail::OwnerOf(transform);
    // Looks the monitor up without adding one, so unregistering an object that was never
    // registered does nothing. The monitor stays on the object even after its last listener is
    // removed.
    if (Ptr<Utils::TransformChangeMonitor> monitor = object.GetComponent<Utils::TransformChangeMonitor>())
        monitor->TransformChanged().RemoveListener(listener);
}

} // namespace Vesk::Core::ExtensionMethods::TransformExtensions
