/*
 * Finds the 2D colliders under a screen point by meeting the camera's ray with the plane z = 0 and
 * asking the physics for overlaps at that spot. Enabled raycasters list themselves in a shared
 * list, which the event system walks after the UI graphics.
 */
#include "platform/ui/events/Physics2DRaycaster.h"

#include <algorithm>
#include <cmath>

#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Engine
{

namespace
{
std::vector<Physics2DRaycaster*>& Enabled()
{
    static std::vector<Physics2DRaycaster*> raycasters;
    return raycasters;
}
} // namespace

Physics2DRaycaster::Physics2DRaycaster() = default;

Physics2DRaycaster::~Physics2DRaycaster() { std::erase(Enabled(), this); }

const std::vector<Physics2DRaycaster*>& Physics2DRaycaster::enabledRaycasters() { return Enabled(); }

void Physics2DRaycaster::OnEnable()
{
    // Prevents a double entry, which would report each hit twice.
    std::erase(Enabled(), this);
    Enabled().push_back(this);
}

void Physics2DRaycaster::OnDisable() { std::erase(Enabled(), this); }

Ptr<Camera> Physics2DRaycaster::eventCamera() const { return GetComponent<Camera>(); }

void Physics2DRaycaster::Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results)
{
    const Ptr<Camera> camera = eventCamera();
    if (!Engine::IsAlive(camera) || !camera->pixelRect().Contains(screenPosition))
        return;
    const Ray ray = camera->ScreenPointToRay(Vector3(screenPosition.x, screenPosition.y, 0.0f));
    // A ray almost parallel to the plane has no usable meeting point, and the division below would
    // blow up.
    if (std::abs(ray.direction.z) < 1e-6f)
        return;
    const float along = -ray.origin.z / ray.direction.z;
    // A negative value means the plane lies behind the ray's origin; the negated comparison also
    // rejects NaN. An origin at z = -10 with direction z = 1 gives 10.
    if (!(along >= 0.0f) || !std::isfinite(along))
        return;
    const Vector3 point = ray.GetPoint(along);
    ContactFilter2D filter;
    filter.useTriggers = Physics2D::queriesHitTriggers();
    filter.SetLayerMask(_eventMask);
    Physics2D::OverlapPoint(Vector2(point.x, point.y), filter, _hits);
    const size_t start = results.size();
    for (const Ptr<Collider2D>& collider : _hits)
    {
        RaycastResult result;
        result.gameObject = collider->gameObject();
        result.screenPosition = screenPosition;
        // The same for each hit, since they all share the point on the plane.
        result.worldPosition = point;
        // Along the camera's view: the collider's own depth decides which of several is in front.
        result.distance = Vector3::Dot(collider->transform()->position() - ray.origin, ray.direction);
        result.worldObject = true;
        results.push_back(std::move(result));
    }
    // Releases the references, so this buffer does not keep colliders in memory until the next
    // ray.
    _hits.clear();
    // Stable: creation order among equals.
    std::stable_sort(results.begin() + static_cast<std::ptrdiff_t>(start), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.distance < b.distance; });
}

} // namespace Engine
