#pragma once

// What the scene-object extensions accept as their receiver, and how they reach its scene object.

#include <concepts>

#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Core::ExtensionMethods
{

/// A scene object or any component (transforms included).
template <class T>
concept SceneNode = std::same_as<T, Engine::GameObject> || std::derived_from<T, Engine::Component>;

namespace Detail
{
/// The scene object of a receiver; NullReferenceException when it is null or its object is gone.
template <SceneNode Source> Engine::GameObject& OwnerOf(const Engine::Ptr<Source>& source)
{
    if (!source)
        throw Engine::NullReferenceException();
    if constexpr (std::same_as<Source, Engine::GameObject>)
        return *source;
    else
    {
        Engine::GameObject* owner = source->gameObjectRaw();
        if (owner == nullptr)
            throw Engine::NullReferenceException();
        return *owner;
    }
}

/// The scene object as a shared pointer.
inline Engine::Ptr<Engine::GameObject> SharedOwner(Engine::GameObject& owner)
{
    return owner.SharedAs<Engine::GameObject>();
}
} // namespace Detail

} // namespace Vesk::Core::ExtensionMethods
