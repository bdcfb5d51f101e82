/*
 * Checks the arguments of the 2D settings and queries and passes them on to the one physics world.
 * Queries collect raw collider pointers in a shared buffer and turn them into shared pointers
 * before they answer. The frame loop comes in through Simulate(), called from a fixed-step hook.
 */
#include "platform/physics2d/Physics2D.h"

#include <cmath>

#include "platform/diagnostics/Log.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"

namespace Engine
{

namespace
{

// Longest ray the library is asked to walk (an unlimited one stops here).
constexpr float kLongestRay = 100000.0f;

Detail::PhysicsWorld2D& World() { return Detail::PhysicsWorld2D::Instance(); }

// One buffer for all queries, so its memory is reused. Its content holds only until the next query
// clears it, so copy the results out first.
std::vector<Collider2D*>& Found()
{
    static std::vector<Collider2D*> found;
    return found;
}

int Share(const std::vector<Collider2D*>& found, std::vector<Ptr<Collider2D>>& results)
{
    // Whatever the caller had in the vector is dropped, also when nothing was found.
    results.clear();
    for (Collider2D* collider : found)
        results.push_back(std::static_pointer_cast<Collider2D>(collider->shared_from_this()));
    return static_cast<int>(results.size());
}

bool ValidLayer(int layer) { return layer >= 0 && layer <= 31; }

} // namespace

Vector2 Physics2D::gravity() { return World().Gravity(); }

void Physics2D::SetGravity(Vector2 value)
{
    if (!std::isfinite(value.x) || !std::isfinite(value.y))
    {
        ENGINE_LOG_ERROR("[Physics2D] Refused a gravity that is not finite.");
        return;
    }
    World().SetGravity(value);
}

bool Physics2D::queriesHitTriggers() { return World().QueriesHitTriggers(); }

void Physics2D::SetQueriesHitTriggers(bool value) { World().SetQueriesHitTriggers(value); }

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore)
{
    if (!ValidLayer(layer1) || !ValidLayer(layer2))
    {
        ENGINE_LOGF_ERROR("[Physics2D] Layers {} and {} are not both between 0 and 31.", layer1, layer2);
        return;
    }
    World().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2)
{
    // The range is checked here because LayersCollide() answers false for a bad layer, which the
    // negation would turn into "ignored".
    return ValidLayer(layer1) && ValidLayer(layer2) && !World().LayersCollide(layer1, layer2);
}

Ptr<Collider2D> Physics2D::OverlapPoint(Vector2 point, int layerMask)
{
    ContactFilter2D filter;
    filter.useTriggers = World().QueriesHitTriggers();
    filter.SetLayerMask(layerMask);
    std::vector<Collider2D*>& found = Found();
    World().QueryPoint(point, filter, found);
    if (found.empty())
        return nullptr;
    return std::static_pointer_cast<Collider2D>(found.front()->shared_from_this());
}

int Physics2D::OverlapPoint(Vector2 point, const ContactFilter2D& filter, std::vector<Ptr<Collider2D>>& results)
{
    std::vector<Collider2D*>& found = Found();
    World().QueryPoint(point, filter, found);
    return Share(found, results);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask)
{
    RaycastHit2D hit;
    // An infinite distance passes, being the default; only a NaN is refused.
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(direction.x) ||
        !std::isfinite(direction.y) || std::isnan(distance))
    {
        ENGINE_LOG_ERROR("[Physics2D] Refused a ray that is not finite.");
        return hit;
    }
    // A collider holding the origin is hit at once; a zero direction asks nothing more.
    if (Ptr<Collider2D> inside = OverlapPoint(origin, layerMask))
    {
        // The normal, fraction and distance keep the values of a fresh hit.
        hit.collider = std::move(inside);
        hit.point = origin;
        return hit;
    }
    const float length = direction.magnitude();
    if (length <= 0.0f || distance <= 0.0f)
        return hit;
    // Infinity times a direction would give no usable end point, so the length is capped first.
    const float reach = distance < kLongestRay ? distance : kLongestRay;
    // Dividing by the length lets the direction have any size: (3, 4) has length 5, so a reach of
    // 10 ends at origin + (6, 8).
    const Vector2 to = origin + direction * (reach / length);
    Collider2D* collider = nullptr;
    float fraction = 0.0f;
    // On a miss the point and normal are left untouched, so the answer is still an empty hit.
    if (!World().RayCast(origin, to, layerMask, collider, hit.point, hit.normal, fraction))
        return hit;
    hit.collider = std::static_pointer_cast<Collider2D>(collider->shared_from_this());
    hit.fraction = fraction;
    // The fraction counts along the capped ray: 0.25 of a reach of 10 is a distance of 2.5.
    hit.distance = fraction * reach;
    return hit;
}

int Physics2D::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                               std::vector<Ptr<Collider2D>>& results)
{
    std::vector<Collider2D*>& found = Found();
    World().QueryOverlap(collider, filter, found);
    return Share(found, results);
}

bool Physics2D::Simulate(float step)
{
    if (!std::isfinite(step) || step <= 0.0f)
    {
        ENGINE_LOG_ERROR("[Physics2D] Refused a step that is not finite and positive.");
        return false;
    }
    World().Step(step);
    return true;
}

PhaseHookHandle Physics2D::AttachToRuntime(Runtime& runtime)
{
    // The step length is read at each call, so a changed fixed step counts from the next one.
    return runtime.AddPhaseHook(FramePhase::FixedUpdate, [] { Simulate(Time::fixedDeltaTime()); }, SimulationHookOrder);
}

void Physics2D::ResetForTests() { Detail::PhysicsWorld2D::Reset(); }

} // namespace Engine
