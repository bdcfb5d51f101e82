#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Cogfront::AngleUtils
{

/// 1 when angle1 (degrees) lies up to 180 degrees counter-clockwise of angle2 (exactly 180 included), -1 when it
/// lies clockwise of it, 0 when they are the same direction.
int Compare(float angle1, float angle2);
/// The unit vector (cos r, sin r) of `rotation` degrees.
Engine::Vector2 GetVectorFromAngle(float rotation);
/// The unit vector (cos r, sin r, 0).
Engine::Vector3 GetVectorFromAngle3D_XY(float rotation);
/// The unit vector (cos r, 0, sin r).
Engine::Vector3 GetVectorFromAngle3D_XZ(float rotation);

} // namespace Cogfront::AngleUtils
