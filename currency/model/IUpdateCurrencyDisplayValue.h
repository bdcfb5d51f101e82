#pragma once

#include <optional>

#include "platform/math/Vector3.h"
#include "platform/object/Object.h"

namespace Engine
{
class Component;
class GameObject;
class Transform;
} // namespace Engine

namespace Vesk::CurrencySystem
{

template <class T> class ACurrencyPocket;

/// A pending update of a pocket's display value: applied at once or animated.
class IUpdateCurrencyDisplayValue
{
public:
    virtual ~IUpdateCurrencyDisplayValue() = default;
    /// The pocket (none for an invalid update).
    virtual Engine::Ptr<ACurrencyPocket<void>> CurrencyPocket() const = 0;
    /// False when no pocket operation stood behind it.
    virtual bool IsValid() const = 0;
    /// Moves the display value by the whole change.
    virtual void ApplyToDisplayValue() = 0;
    /// Offers the change to the pocket's animated-change handlers; applies it at once when none takes it.
    virtual void Animate(std::optional<Engine::Vector3> fromPosition, float delay = 0.0f) = 0;
    /// Animate from a transform's world position (none when the transform is missing).
    virtual void Animate(const Engine::Ptr<Engine::Transform>& transform, float delay = 0.0f) = 0;
    /// Animate from the world position of a component's transform.
    virtual void Animate(const Engine::Ptr<Engine::Component>& targetComponent, float delay = 0.0f) = 0;
    /// Animate from the world position of a scene object's transform.
    virtual void Animate(const Engine::Ptr<Engine::GameObject>& targetObject, float delay = 0.0f) = 0;
};

} // namespace Vesk::CurrencySystem
