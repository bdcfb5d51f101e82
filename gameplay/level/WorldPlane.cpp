/*
 * Turns screen positions into points on a plane p with Dot(p, normal) + distance = 0, which Awake
 * must have fixed first.
 */
#include "gameplay/level/WorldPlane.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Ray.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{

Engine::Vector3 WorldPlane::ScreenToWorld(Engine::Vector2 screenPosition) const
{
    if (!Engine::IsAlive(m_Camera))
        return Engine::Vector3::zero();
    const Engine::Ray ray = m_Camera->ScreenPointToRay(Engine::Vector3(screenPosition.x, screenPosition.y, 0.0f));
    const float along = Engine::Vector3::Dot(ray.direction, _normal);
    // Keeps the division below away from zero; a zero normal ends here too.
    if (std::fabs(along) < 8.0f * Engine::Mathf::Epsilon)
        return Engine::Vector3::zero();
    // Plane at height 2 facing up, ray from height 10 straight down: (-10 + 2) / -1 = 8.
    const float distance = (-Engine::Vector3::Dot(ray.origin, _normal) - _distance) / along;
    return distance > 0.0f ? ray.GetPoint(distance) : Engine::Vector3::zero();
}

void WorldPlane::Awake()
{
    const Engine::Vector3 up = transform()->up();
    _normal = up.magnitude() > 0.00001f ? up.normalized() : Engine::Vector3::zero();
    _distance = -Engine::Vector3::Dot(_normal, transform()->position());
}

} // namespace Cogfront
