/*
 * Compares directions given in degrees, whatever turn they are written in, and turns an angle into
 * a unit vector in the plane or in two planes of space.
 */
#include "gameplay/utils/camera/AngleUtils.h"

#include <cmath>

#include "utils/math/MathHelper.h"

namespace Cogfront::AngleUtils
{
namespace
{
constexpr float RADIANS_PER_DEGREE = 0.017453292f;
} // namespace

int Compare(float angle1, float angle2)
{
    using Vesk::Utils::Helpers::MathHelper::PositiveModulo;
    // The difference is wrapped to 0..360, then values above 180 become negative: 10 against 350
    // gives -340, then 20, so 1; swapped it gives 340, then -20, so -1. Opposite directions give 1
    // in both orders, so this is no strict ordering for a sort.
    float difference = PositiveModulo(PositiveModulo(angle1, 360.0f) - PositiveModulo(angle2, 360.0f), 360.0f);
    if (difference > 180.0f)
        difference -= 360.0f;
    if (difference < 0.0f)
        return -1;
    return difference > 0.0f ? 1 : 0;
}

Engine::Vector2 GetVectorFromAngle(float rotation)
{
    const float radians = rotation * RADIANS_PER_DEGREE;
    return Engine::Vector2(std::cos(radians), std::sin(radians)).normalized();
}

Engine::Vector3 GetVectorFromAngle3D_XY(float rotation)
{
    const float radians = rotation * RADIANS_PER_DEGREE;
    return Engine::Vector3(std::cos(radians), std::sin(radians), 0.0f).normalized();
}

Engine::Vector3 GetVectorFromAngle3D_XZ(float rotation)
{
    const float radians = rotation * RADIANS_PER_DEGREE;
    return Engine::Vector3(std::cos(radians), 0.0f, std::sin(radians)).normalized();
}

} // namespace Cogfront::AngleUtils
