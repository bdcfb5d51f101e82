#pragma once

// Starts the animated display of a pocket change (the fly-in) from a place in the world or on the screen: the
// place becomes a point of the top UI layer, and the change is offered to the pocket's animated-change handlers
// from there (applied at once when none takes it).

#include "currency/model/IUpdateCurrencyDisplayValue.h"
#include "platform/math/Vector3.h"
#include "platform/object/Object.h"

namespace Engine
{
class Camera;
class Component;
class GameObject;
class Transform;
} // namespace Engine

namespace Vesk::CurrencySystem::View::CurrencyPocketExtensionMethods
{

/// Animates from the top UI point in front of `worldPosition` as `worldCamera` sees it. Without a camera or a
/// window manager the change is animated without a start point (logged), so it is still shown.
void AnimateFromWorldPos(IUpdateCurrencyDisplayValue& entry, Engine::Vector3 worldPosition,
                         const Engine::Ptr<Engine::Camera>& worldCamera, bool clampToZPlane = true, float delay = 0.0f);
/// The same from a transform's world position (without a start point for a missing transform).
void AnimateFromWorldPos(IUpdateCurrencyDisplayValue& entry, const Engine::Ptr<Engine::Transform>& transform,
                         const Engine::Ptr<Engine::Camera>& worldCamera, bool clampToZPlane = true, float delay = 0.0f);
/// The same from the world position of a component's transform.
void AnimateFromWorldPos(IUpdateCurrencyDisplayValue& entry, const Engine::Ptr<Engine::Component>& component,
                         const Engine::Ptr<Engine::Camera>& worldCamera, bool clampToZPlane = true, float delay = 0.0f);
/// The same from the world position of a scene object's transform.
void AnimateFromWorldPos(IUpdateCurrencyDisplayValue& entry, const Engine::Ptr<Engine::GameObject>& object,
                         const Engine::Ptr<Engine::Camera>& worldCamera, bool clampToZPlane = true, float delay = 0.0f);
/// Animates from the top UI point under `screenPosition`.
void AnimateFromScreenPos(IUpdateCurrencyDisplayValue& entry, Engine::Vector3 screenPosition, bool clampToZPlane = true,
                          float delay = 0.0f);

} // namespace Vesk::CurrencySystem::View::CurrencyPocketExtensionMethods
