#pragma once

// The paths of the punch, shake and jump tweens, as offsets from the start over the time fraction 0..1.

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace Engine::TweenShapes
{

/// The punch's share of its vector at `t`: `vibrato` half swings that die out by the end, the swings away from
/// the punch scaled by `elasticity` (0..1). Zero at both ends.
float PunchWave(float t, int vibrato, float elasticity);

/// The height share (0..1) of a jump at `t` among `jumps` equal hops; zero at both ends and between hops.
float JumpArc(float t, int jumps);

/// The points a shake passes through: `vibrato` random offsets within `strength` (per axis), each turned by up
/// to `randomness` degrees from the opposite of the one before, shrinking towards the end with `fadeOut`.
std::vector<Vector3> ShakePoints(Vector3 strength, int vibrato, float randomness, bool fadeOut);
/// The same in the plane.
std::vector<Vector2> ShakePoints(Vector2 strength, int vibrato, float randomness, bool fadeOut);

/// The offset at `t` on the way from zero through `points` and back to zero.
template <class T> T ShakeOffset(const std::vector<T>& points, float t)
{
    if (points.empty() || !(t > 0.0f) || t >= 1.0f)
        return T();
    float segment = t * static_cast<float>(points.size() + 1);
    auto index = static_cast<size_t>(segment);
    float u = segment - static_cast<float>(index);
    T from = index == 0 ? T() : points[index - 1];
    T to = index < points.size() ? points[index] : T();
    return from + (to - from) * u;
}

} // namespace Engine::TweenShapes
