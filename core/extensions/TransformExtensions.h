#pragma once

// Destroying and moving children, child sequences, hierarchy paths, canvas position and camera, and
// resets of position, rotation and scale.

#include <span>
#include <string>

#include "core/extensions/SceneNode.h"
#include "core/utilities/TransformChangeMonitor.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/sequence/Seq.h"

namespace Vesk::Core::ExtensionMethods::TransformExtensions
{

using Engine::GameObject;
using Engine::Ptr;
using Engine::Transform;

/// Destroys the object of every child not in excludedObjects: deferred to the end of the frame while the
/// game runs, at once outside play.
void DestroyChildren(const Ptr<Transform>& transform, std::span<const Ptr<GameObject>> excludedObjects = {});
/// Destroys at once the object of every child not in excludedObjects, walking the children by index.
void DestroyChildrenImmediate(const Ptr<Transform>& transform, std::span<const Ptr<GameObject>> excludedObjects = {});
/// Moves every child, first child first, under newTransform (null: to the scene's roots), keeping world
/// placement with worldPositionStays. Refused with an error logged when newTransform is this transform
/// or below it (the children could never leave).
void ReParentChildren(const Ptr<Transform>& transform, const Ptr<Transform>& newTransform, bool worldPositionStays);
/// Lazily, the direct children by index; each step reads the current child count.
Engine::Seq<Ptr<Transform>> GetChildren(const Ptr<Transform>& transform);

/// "/" before each name from the root down: /Root/Child/Leaf; empty for null.
std::string GetPath(const Ptr<Transform>& transform);
/// GetPath of the object's transform; empty for null.
std::string GetPath(const Ptr<GameObject>& gameObject);
/// GetPath of the component's transform; empty for null.
template <class Source>
requires std::derived_from<Source, Engine::Component> && (!std::derived_from<Source, Transform>)
std::string GetPath(const Ptr<Source>& component)
{
    return component ? GetPath(component->transform()) : std::string();
}
/// GetPath, " C:" and the short name of the component's run-time type.
std::string GetFullPath(const Ptr<Engine::Component>& component);

/// The world position in the local space of the nearest active canvas on the object or above it; zero
/// without one.
Engine::Vector3 GetCanvasPosition(const Ptr<Transform>& transform);
/// False with null when the transform is null or has no active canvas on it or above; otherwise camera is
/// that canvas's camera and the answer is whether it exists.
bool TryGetCanvasCamera(const Ptr<Engine::RectTransform>& transform, Ptr<Engine::Camera>& camera);

/// World position zero, world rotation identity, local scale one.
void Reset(const Ptr<Transform>& transform);
/// Local position zero, local rotation identity, local scale one.
void ResetLocal(const Ptr<Transform>& transform);

/// The listener of transform changes: receives the changed transform.
using ChangeSignalListener = Utils::TransformChangeMonitor::ChangedSignal::Callback;

/// Gets or adds the object's TransformChangeMonitor (hidden: hide flags 60) and adds listener to its signal.
void RegisterChangeSignalListener(const Ptr<Transform>& transform, const ChangeSignalListener& listener);
/// Removes listener from the object's TransformChangeMonitor, when it has one.
void UnregisterChangeSignalListener(const Ptr<Transform>& transform, const ChangeSignalListener& listener);

} // namespace Vesk::Core::ExtensionMethods::TransformExtensions
