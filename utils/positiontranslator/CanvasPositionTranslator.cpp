/*
 * Conversions go through WorldCamera, which finds the canvas's camera anew on each call and gives
 * null if either is gone. The one-argument ViewportToWorld and ScreenToWorld pass m_ClampToPlane
 * to their two-argument forms, which may replace the point's z before the camera converts it.
 * Awake settles the canvas and its rectangle, and only viewport clamping uses that rectangle.
 */
#include "utils/positiontranslator/CanvasPositionTranslator.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Utils::PositionTranslator
{

void CanvasPositionTranslator::Awake()
{
    if (CanvasNotAssigned())
        m_Canvas = gameObject()->GetComponent<Engine::Canvas>();
    // Read after the fallback above, so the rectangle belongs to the canvas finally chosen. If its
    // transform is no RectTransform, the cast gives null and viewport clamping leaves z alone.
    auto canvas = m_Canvas.lock();
    _rectTransform =
        Engine::IsAlive(canvas) ? std::dynamic_pointer_cast<Engine::RectTransform>(canvas->transform()) : nullptr;
}

void CanvasPositionTranslator::OnDestroy()
{
    m_Canvas.reset();
    _rectTransform.reset();
}

Engine::Ptr<Engine::Camera> CanvasPositionTranslator::WorldCamera() const
{
    auto canvas = m_Canvas.lock();
    if (!Engine::IsAlive(canvas))
        return nullptr;
    auto camera = canvas->worldCamera();
    // A destroyed camera becomes null here, so callers need to test only the pointer.
    return Engine::IsAlive(camera) ? camera : nullptr;
}

Engine::Vector3 CanvasPositionTranslator::WorldToViewport(Engine::Vector3 point)
{
    auto camera = WorldCamera();
    return camera ? camera->WorldToViewportPoint(point) : Engine::Vector3();
}

Engine::Vector3 CanvasPositionTranslator::WorldToScreen(Engine::Vector3 point)
{
    auto camera = WorldCamera();
    return camera ? camera->WorldToScreenPoint(point) : Engine::Vector3();
}

Engine::Vector3 CanvasPositionTranslator::ViewportToWorld(Engine::Vector3 point)
{
    return ViewportToWorld(point, m_ClampToPlane);
}

Engine::Vector3 CanvasPositionTranslator::ViewportToWorld(Engine::Vector3 point, bool clampToPlane)
{
    auto camera = WorldCamera();
    if (!camera)
        return Engine::Vector3();
    if (clampToPlane)
        if (auto rect = _rectTransform.lock(); Engine::IsAlive(rect))
            point.z = rect->localPosition().z;
    return camera->ViewportToWorldPoint(point);
}

Engine::Vector3 CanvasPositionTranslator::ScreenToWorld(Engine::Vector3 point)
{
    return ScreenToWorld(point, m_ClampToPlane);
}

Engine::Vector3 CanvasPositionTranslator::ScreenToWorld(Engine::Vector3 point, bool clampToPlane)
{
    auto camera = WorldCamera();
    if (!camera)
        return Engine::Vector3();
    // With the canvas at z = 5 and the camera at z = -10, the depth is 5 - (-10) = 15.
    if (clampToPlane)
        if (auto canvas = m_Canvas.lock(); Engine::IsAlive(canvas))
            point.z = canvas->transform()->position().z - camera->transform()->position().z;
    return camera->ScreenToWorldPoint(point);
}

} // namespace Vesk::Utils::PositionTranslator
