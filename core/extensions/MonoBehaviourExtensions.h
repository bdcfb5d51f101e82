#pragma once

// Get-or-add on a component's object, sorting of children, and delayed calls run by a routine on a
// behaviour (they end with it: deactivating its object or destroying it means the action never runs).

#include <functional>
#include <typeindex>

#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/SceneNode.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Transform.h"

namespace Vesk::Core::ExtensionMethods::MonoBehaviourExtensions
{

using Engine::Coroutine;
using Engine::IEnumerator;
using Engine::MonoBehaviour;
using Engine::Ptr;

/// The T on the component's object, else a newly added T.
template <class T, class Source>
requires std::derived_from<Source, Engine::Component>
Ptr<T> GetOrAddComponent(const Ptr<Source>& component)
{
    Engine::GameObject& object = ExtensionMethods::Detail::OwnerOf(component);
    Ptr<T> existing;
    if (object.TryGetComponent(existing))
        return existing;
    return object.AddComponent<T>();
}
/// GetOrAddComponent telling whether the component was added.
template <class T, class Source>
requires std::derived_from<Source, Engine::Component>
Ptr<T> GetOrAddComponent(const Ptr<Source>& component, bool& newlyAdded)
{
    Engine::GameObject& object = ExtensionMethods::Detail::OwnerOf(component);
    Ptr<T> existing;
    newlyAdded = false;
    if (object.TryGetComponent(existing))
        return existing;
    newlyAdded = true;
    return object.AddComponent<T>();
}
/// The existing TBase (a base class or an interface) on the component's object, else a newly added T.
template <class TBase, class T, class Source>
requires std::derived_from<T, TBase> && std::derived_from<Source, Engine::Component>
Ptr<TBase> GetOrAddComponent(const Ptr<Source>& component)
{
    Engine::GameObject& object = ExtensionMethods::Detail::OwnerOf(component);
    Ptr<TBase> existing;
    if (object.TryGetComponent(existing))
        return existing;
    return object.AddComponent<T>();
}
/// GetOrAddComponent for a run-time component type.
template <class Source>
requires std::derived_from<Source, Engine::Component>
Ptr<Engine::Component> GetOrAddComponent(const Ptr<Source>& component, std::type_index type)
{
    Engine::GameObject& object = ExtensionMethods::Detail::OwnerOf(component);
    return GameObjectExtensions::GetOrAddComponent(ExtensionMethods::Detail::SharedOwner(object), type);
}

/// Runs action after a wait of delay seconds of scaled game time.
IEnumerator ExecuteAfterTime(std::function<void()> action, float delay);
/// Runs action after a wait of delay seconds of unscaled real time.
IEnumerator ExecuteAfterTimeRealtime(std::function<void()> action, float delay);
/// Waits one frame at a time, frames times, then runs action (at once for frames <= 0).
IEnumerator ExecuteAfterFrames(std::function<void()> action, int frames);
/// Runs action at the end of the current frame, after drawing.
IEnumerator ExecuteOnEndOfFrame(std::function<void()> action);
/// Waits one frame, then runs action at the end of that frame.
IEnumerator ExecuteOnNextEndOfFrame(std::function<void()> action);
/// Runs action once predicate answers true (tested once per frame).
IEnumerator ExecuteOnPredicate(std::function<bool()> predicate, std::function<void()> action);

/// Starts ExecuteAfterTime on the behaviour; ArgumentNullException for a null action. Answers the routine.
Ptr<Coroutine> InvokeAfterTime(const Ptr<MonoBehaviour>& behaviour, std::function<void()> action, float time);
/// Starts ExecuteAfterTimeRealtime on the behaviour; ArgumentNullException for a null action.
Ptr<Coroutine> InvokeAfterTimeRealtime(const Ptr<MonoBehaviour>& behaviour, std::function<void()> action, float time);
/// Starts ExecuteAfterFrames on the behaviour (frames <= 0 runs action inside this call);
/// ArgumentNullException for a null action.
Ptr<Coroutine> InvokeInFrames(const Ptr<MonoBehaviour>& behaviour, std::function<void()> action, int frames);
/// Runs action in the next frame; ArgumentNullException for a null action.
Ptr<Coroutine> InvokeNextFrame(const Ptr<MonoBehaviour>& behaviour, std::function<void()> action);
/// Runs action at the end of the current frame; ArgumentNullException for a null action.
Ptr<Coroutine> InvokeOnEndOfFrame(const Ptr<MonoBehaviour>& behaviour, std::function<void()> action);
/// Runs action at the end of the next frame; ArgumentNullException for a null action.
Ptr<Coroutine> InvokeNextEndOfFrame(const Ptr<MonoBehaviour>& behaviour, std::function<void()> action);
/// Runs action once predicate holds (the predicate is not checked for null); ArgumentNullException for a
/// null action.
Ptr<Coroutine> InvokeWhen(const Ptr<MonoBehaviour>& behaviour, std::function<bool()> predicate,
                          std::function<void()> action);

/// A three-way comparison of two transforms: negative, zero or positive.
using TransformComparison = std::function<int(const Ptr<Engine::Transform>&, const Ptr<Engine::Transform>&)>;

/// Sorts the children with comparison (equal children may change order) and gives them sibling indices
/// 0, 1, 2, ... in that order. Any comparison, even an inconsistent one, is safe.
void SortChildren(const Ptr<Engine::Transform>& transform, const TransformComparison& comparison);

} // namespace Vesk::Core::ExtensionMethods::MonoBehaviourExtensions
