#pragma once

// Template members of GameObject and Component (included at the end of GameObject.h).

#include <type_traits>

#include "platform/scene/FrameCallbacks.h"
#include "platform/scene/Transform.h"

namespace Engine
{

template <class T> Ptr<T> GameObject::AddComponent()
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    if constexpr (std::is_base_of_v<Transform, T>)
    {
        // One transform per object: a RectTransform replaces the plain one, a second one is refused.
        if (auto* existing = dynamic_cast<T*>(_transform))
            return Ptr<T>(_components.front(), existing);
        auto component = MakeObject<T>();
        ReplaceTransform(component);
        return component;
    }
    else
    {
        auto component = MakeObject<T>();
        if constexpr (std::is_base_of_v<MonoBehaviour, T>)
            Detail::NoteFrameCallbacks(*component);
        AttachComponent(component);
        return component;
    }
}

template <class T> Ptr<T> GameObject::FindOwn() const
{
    for (const Ptr<Component>& component : _components)
        if (auto* typed = dynamic_cast<T*>(component.get()))
            return Ptr<T>(component, typed);
    return nullptr;
}

template <class T> Ptr<T> GameObject::GetComponent() const { return FindOwn<T>(); }

template <class T> bool GameObject::TryGetComponent(Ptr<T>& result) const
{
    result = FindOwn<T>();
    return result != nullptr;
}

template <class T> void GameObject::GetComponents(std::vector<Ptr<T>>& results) const
{
    for (const Ptr<Component>& component : _components)
        if (auto* typed = dynamic_cast<T*>(component.get()))
            results.push_back(Ptr<T>(component, typed));
}

template <class T> std::vector<Ptr<T>> GameObject::GetComponents() const
{
    std::vector<Ptr<T>> results;
    GetComponents(results);
    return results;
}

template <class T> Ptr<T> GameObject::GetComponentInParent(bool includeInactive) const
{
    for (const Transform* node = _transform; node != nullptr; node = node->parentRaw())
    {
        GameObject* object = node->gameObjectRaw();
        if (object == nullptr || (!includeInactive && !object->activeInHierarchy()))
            continue;
        if (Ptr<T> found = object->FindOwn<T>())
            return found;
    }
    return nullptr;
}

template <class T> std::vector<Ptr<T>> GameObject::GetComponentsInParent(bool includeInactive) const
{
    std::vector<Ptr<T>> results;
    for (const Transform* node = _transform; node != nullptr; node = node->parentRaw())
    {
        GameObject* object = node->gameObjectRaw();
        if (object == nullptr || (!includeInactive && !object->activeInHierarchy()))
            continue;
        object->GetComponents(results);
    }
    return results;
}

template <class T> Ptr<T> GameObject::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !_activeInHierarchy)
        return nullptr;
    if (Ptr<T> found = FindOwn<T>())
        return found;
    for (const Ptr<GameObject>& child : _transform->childObjects())
        if (Ptr<T> found = child->GetComponentInChildren<T>(includeInactive))
            return found;
    return nullptr;
}

template <class T> void GameObject::CollectInChildren(bool includeInactive, std::vector<Ptr<T>>& results) const
{
    if (!includeInactive && !_activeInHierarchy)
        return;
    GetComponents(results);
    for (const Ptr<GameObject>& child : _transform->childObjects())
        child->CollectInChildren(includeInactive, results);
}

template <class T> std::vector<Ptr<T>> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<Ptr<T>> results;
    CollectInChildren(includeInactive, results);
    return results;
}

template <class T> Ptr<T> Component::GetComponent() const { return _owner ? _owner->GetComponent<T>() : nullptr; }

template <class T> bool Component::TryGetComponent(Ptr<T>& result) const
{
    result = GetComponent<T>();
    return result != nullptr;
}

template <class T> std::vector<Ptr<T>> Component::GetComponents() const
{
    return _owner ? _owner->GetComponents<T>() : std::vector<Ptr<T>>{};
}

template <class T> Ptr<T> Component::GetComponentInParent(bool includeInactive) const
{
    return _owner ? _owner->GetComponentInParent<T>(includeInactive) : nullptr;
}

template <class T> Ptr<T> Component::GetComponentInChildren(bool includeInactive) const
{
    return _owner ? _owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}

template <class T> std::vector<Ptr<T>> Component::GetComponentsInChildren(bool includeInactive) const
{
    return _owner ? _owner->GetComponentsInChildren<T>(includeInactive) : std::vector<Ptr<T>>{};
}

template <class T> std::vector<Ptr<T>> Component::GetComponentsInParent(bool includeInactive) const
{
    return _owner ? _owner->GetComponentsInParent<T>(includeInactive) : std::vector<Ptr<T>>{};
}

} // namespace Engine
