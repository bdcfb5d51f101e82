/*
 * Meets the ray under a screen point with a rectangle's plane, and tests containment by comparing
 * that meeting point with the rectangle's local bounds.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"

#include <cmath>

namespace Engine::RectTransformUtility
{

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& local)
{
    local = Vector2::zero();
    Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
    Vector3 direction = Vector3::forward();
    if (camera != nullptr)
    {
        // Depths 0 and 1 give two points on the pixel's ray; their difference is its direction,
        // not necessarily of unit length.
        origin = camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, 0.0f));
        direction = camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, 1.0f)) - origin;
    }
    const Vector3 normal = rect.rotation() * Vector3::forward();
    const float facing = Vector3::Dot(direction, normal);
    if (std::fabs(facing) < 1e-6f)
        return false;
    // Counted in steps of the direction: a gap of 10 along the normal with a facing of 2 gives 5.
    const float distance = Vector3::Dot(rect.position() - origin, normal) / facing;
    // Without a camera a negative distance is kept, since the plane may lie on either side of z =
    // 0.
    if (camera != nullptr && distance < 0.0f)
        return false;
    const Vector3 hit = rect.InverseTransformPoint(origin + direction * distance);
    local = Vector2(hit.x, hit.y);
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera)
{
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local))
        return false;
    const Rect area = rect.rect();
    return local.x >= area.xMin() && local.x <= area.xMax() && local.y >= area.yMin() && local.y <= area.yMax();
}

} // namespace Engine::RectTransformUtility
