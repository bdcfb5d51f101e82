/*
 * Each of the four conversions hands the matching Engine::Camera member function to Through, which
 * locks the weak camera reference and makes the call. Awake fills m_Camera from the same object
 * when no live camera was assigned. The reference is looked up on each call, so a camera replaced
 * or destroyed later takes effect at the next conversion.
 */
#include "utils/positiontranslator/CameraPositionTranslator.h"

#include "platform/scene/GameObject.h"

namespace Vesk::Utils::PositionTranslator
{

namespace
{

// One of the camera's conversions of `point`, or the zero point without a camera.
Engine::Vector3 Through(const Engine::Weak<Engine::Camera>& weak,
                        Engine::Vector3 (Engine::Camera::*conversion)(Engine::Vector3) const, Engine::Vector3 point)
{
    // The locked pointer keeps the camera object in memory until the conversion returns.
    auto camera = weak.lock();
    return Engine::IsAlive(camera) ? ((*camera).*conversion)(point) : Engine::Vector3();
}

} // namespace

void CameraPositionTranslator::Awake()
{
    if (CameraNotAssigned())
        m_Camera = gameObject()->GetComponent<Engine::Camera>();
}

void CameraPositionTranslator::OnDestroy() { m_Camera.reset(); }

Engine::Vector3 CameraPositionTranslator::WorldToViewport(Engine::Vector3 point)
{
    return Through(m_Camera, &Engine::Camera::WorldToViewportPoint, point);
}

Engine::Vector3 CameraPositionTranslator::ViewportToWorld(Engine::Vector3 point)
{
    return Through(m_Camera, &Engine::Camera::ViewportToWorldPoint, point);
}

Engine::Vector3 CameraPositionTranslator::WorldToScreen(Engine::Vector3 point)
{
    return Through(m_Camera, &Engine::Camera::WorldToScreenPoint, point);
}

Engine::Vector3 CameraPositionTranslator::ScreenToWorld(Engine::Vector3 point)
{
    return Through(m_Camera, &Engine::Camera::ScreenToWorldPoint, point);
}

} // namespace Vesk::Utils::PositionTranslator
