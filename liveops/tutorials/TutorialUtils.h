#pragma once

// Placing tutorial overlays over the objects they stand for, across canvases.

#include "platform/math/Vector3.h"
#include "platform/object/Object.h"

namespace Engine
{
class Component;
class GameObject;
class RectTransform;
class Transform;
} // namespace Engine

namespace Vesk::Tutorials
{

class TutorialUtils
{
public:
    /// Places and sizes the UI object `obj` over `templateObject`, across canvases: same pivot, same place and
    /// size on screen. Logs "obj may not be null" or "template may not be null" and changes nothing then.
    static void MatchPosition(const Engine::Ptr<Engine::GameObject>& obj,
                              const Engine::Ptr<Engine::GameObject>& templateObject);
    static void MatchPosition(const Engine::Ptr<Engine::Component>& obj,
                              const Engine::Ptr<Engine::Component>& templateObject);
    static void MatchPosition(const Engine::Ptr<Engine::Component>& obj,
                              const Engine::Ptr<Engine::GameObject>& templateObject);
    static void MatchPosition(const Engine::Ptr<Engine::GameObject>& obj,
                              const Engine::Ptr<Engine::Component>& templateObject);
    /// The point on the canvas of `canvasRect` (a root canvas's rectangle, centred) where the main camera sees
    /// `worldPosition`; the origin without a main camera.
    static Engine::Vector3 NonCanvasWorldToCanvasLocal(Engine::Vector3 worldPosition,
                                                       const Engine::RectTransform& canvasRect);
    /// The rectangle of the root canvas above `transform`; null outside a canvas.
    static Engine::Ptr<Engine::RectTransform> RootCanvasRect(const Engine::Transform& transform);
};

} // namespace Vesk::Tutorials
