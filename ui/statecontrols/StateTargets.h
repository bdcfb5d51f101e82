#pragma once

// How state controls see the engine objects they change: by the kind a preset needs, and by name in messages.

#include <string>
#include <typeinfo>

#include "platform/object/Object.h"

namespace Engine
{
class Canvas;
class CanvasGroup;
class GameObject;
class ParticleSystem;
class RectTransform;
} // namespace Engine

namespace Vesk::StateControls::StateTargets
{

/// Kinds a preset accepts only exactly, never a derived kind.
template <class T> inline constexpr bool ExactKind = false;
template <> inline constexpr bool ExactKind<Engine::Canvas> = true;
template <> inline constexpr bool ExactKind<Engine::CanvasGroup> = true;
template <> inline constexpr bool ExactKind<Engine::GameObject> = true;
template <> inline constexpr bool ExactKind<Engine::ParticleSystem> = true;
template <> inline constexpr bool ExactKind<Engine::RectTransform> = true;

/// `target` as a T (exactly a T for the exact kinds); none for another kind.
template <class T> Engine::Ptr<T> As(const Engine::Ptr<Engine::Object>& target)
{
    auto typed = std::dynamic_pointer_cast<T>(target);
    if constexpr (ExactKind<T>)
        if (typed && typeid(*typed) != typeid(T))
            return nullptr;
    return typed;
}

/// The name the editor shows for `target`: a component's object name, else the object's own; empty for none.
std::string NameOf(const Engine::Object* target);

} // namespace Vesk::StateControls::StateTargets
