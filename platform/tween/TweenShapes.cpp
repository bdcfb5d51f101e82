/*
 * Computes punch, jump and shake offsets in pure functions of the time fraction, and as random
 * points that alternate about the start. The ShakePoints overloads draw from Random, so a shake
 * keeps its path only while its returned points are kept and read through ShakeOffset.
 */
#include "platform/tween/TweenShapes.h"

#include "platform/math/Quaternion.h"
#include "platform/random/Random.h"

#include <algorithm>
#include <cmath>

namespace Engine::TweenShapes
{

namespace
{
constexpr float Pi = 3.14159265358979f;

// At least 1, so Fade never divides by zero and a shake has a point; at most 1000, which bounds
// the reserve.
int Count(int value) { return std::clamp(value, 1, 1000); }

float Spread(float randomness) { return std::isfinite(randomness) ? std::clamp(randomness, 0.0f, 180.0f) : 0.0f; }

float Fade(bool fadeOut, int index, int count)
{
    // With count 4 the factors are 1, 0.75, 0.5 and 0.25; ShakeOffset adds the last stretch back
    // to zero.
    return fadeOut ? static_cast<float>(count - index) / static_cast<float>(count) : 1.0f;
}

Vector3 RandomDirection()
{
    for (int attempt = 0; attempt < 8; ++attempt)
    {
        Vector3 direction(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        if (direction.sqrMagnitude() > 1.0e-4f)
            return direction.normalized();
    }
    return Vector3::right();
}

Vector3 Scaled(Vector3 direction, Vector3 strength)
{
    return {direction.x * strength.x, direction.y * strength.y, direction.z * strength.z};
}
} // namespace

float PunchWave(float t, int vibrato, float elasticity)
{
    // The negated test also sends NaN to 0.
    if (!(t > 0.0f) || t >= 1.0f)
        return 0.0f;
    // With vibrato 2, t = 0.25 gives 1 * 0.75, and t = 0.75 gives -1 * 0.25, which elasticity 0.5
    // halves to -0.125.
    float wave = std::sin(Pi * static_cast<float>(Count(vibrato)) * t) * (1.0f - t);
    if (wave < 0.0f)
        wave *= std::isfinite(elasticity) ? std::clamp(elasticity, 0.0f, 1.0f) : 1.0f;
    return wave;
}

float JumpArc(float t, int jumps)
{
    if (!(t > 0.0f) || t >= 1.0f)
        return 0.0f;
    // With two jumps, t = 0.25 gives u = 0.5 and the peak 1; t = 0.5 gives u = 0, the landing.
    float hops = t * static_cast<float>(Count(jumps));
    float u = hops - std::floor(hops);
    return 4.0f * u * (1.0f - u);
}

std::vector<Vector3> ShakePoints(Vector3 strength, int vibrato, float randomness, bool fadeOut)
{
    int count = Count(vibrato);
    float spread = Spread(randomness);
    std::vector<Vector3> points;
    points.reserve(static_cast<size_t>(count));
    Vector3 direction = RandomDirection();
    for (int index = 0; index < count; ++index)
    {
        // Turns the unit direction, not the scaled point, so uneven strength does not skew later
        // angles.
        if (index > 0)
            direction = Quaternion::AngleAxis(Random::Range(-spread, spread), RandomDirection()) * -direction;
        points.push_back(Scaled(direction, strength) * Fade(fadeOut, index, count));
    }
    return points;
}

std::vector<Vector2> ShakePoints(Vector2 strength, int vibrato, float randomness, bool fadeOut)
{
    int count = Count(vibrato);
    float spread = Spread(randomness) * Pi / 180.0f;
    std::vector<Vector2> points;
    points.reserve(static_cast<size_t>(count));
    float angle = Random::Range(0.0f, 2.0f * Pi);
    for (int index = 0; index < count; ++index)
    {
        if (index > 0)
            angle += Pi + Random::Range(-spread, spread);
        Vector2 direction(std::cos(angle), std::sin(angle));
        points.push_back(Vector2(direction.x * strength.x, direction.y * strength.y) * Fade(fadeOut, index, count));
    }
    return points;
}

} // namespace Engine::TweenShapes
