#pragma once

// Swizzles, component replacement, clamping and small geometry on 2-, 3- and 4-component vectors.
// Every operation answers a new vector, except Set, Add and Multiply, which change their argument.

#include "core/extensions/Dimension.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace Vesk::Core::ExtensionMethods::VectorExtensionMethods
{

using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;
using Vesk::Core::Utils::Dimension;

namespace Detail
{
/// Below min gives min, else above max gives max (so min > max sends everything else to max).
constexpr float ClampValue(float value, float min, float max)
{
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}
/// Unit length when longer than 0.00001, else zero.
inline Vector3 NormalizedDirection(Vector3 direction)
{
    float length = direction.magnitude();
    return length > 0.00001f ? direction / length : Vector3::zero();
}
/// The named component of v, or null for a dimension v does not have.
constexpr float* Component(Vector3& v, Dimension dimension)
{
    switch (dimension)
    {
    case Dimension::x:
        return &v.x;
    case Dimension::y:
        return &v.y;
    case Dimension::z:
        return &v.z;
    }
    return nullptr;
}
/// The named component of v, or null for z or any other dimension.
constexpr float* Component(Vector2& v, Dimension dimension)
{
    switch (dimension)
    {
    case Dimension::x:
        return &v.x;
    case Dimension::y:
        return &v.y;
    default:
        return nullptr;
    }
}
} // namespace Detail

/// (x, y).
constexpr Vector2 xy(Vector3 v) { return {v.x, v.y}; }
/// (x, z).
constexpr Vector2 xz(Vector3 v) { return {v.x, v.z}; }
/// (y, z).
constexpr Vector2 yz(Vector3 v) { return {v.y, v.z}; }
/// (y, x).
constexpr Vector2 yx(Vector3 v) { return {v.y, v.x}; }
/// (z, x).
constexpr Vector2 zx(Vector3 v) { return {v.z, v.x}; }
/// (z, y).
constexpr Vector2 zy(Vector3 v) { return {v.z, v.y}; }

/// v with x replaced.
constexpr Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
/// v with y replaced.
constexpr Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
/// v with z replaced.
constexpr Vector3 WithZ(Vector3 v, float z) { return {v.x, v.y, z}; }
/// v with x and y replaced.
constexpr Vector3 WithXY(Vector3 v, float x, float y) { return {x, y, v.z}; }
/// v with x and z replaced.
constexpr Vector3 WithXZ(Vector3 v, float x, float z) { return {x, v.y, z}; }
/// v with y and z replaced.
constexpr Vector3 WithYZ(Vector3 v, float y, float z) { return {v.x, y, z}; }

/// v with x replaced.
constexpr Vector2 WithX(Vector2 v, float x) { return {x, v.y}; }
/// v with y replaced.
constexpr Vector2 WithY(Vector2 v, float y) { return {v.x, y}; }
/// The 3-vector (x, y, z).
constexpr Vector3 WithZ(Vector2 v, float z) { return {v.x, v.y, z}; }

/// v with x replaced.
constexpr Vector4 WithX(Vector4 v, float x) { return {x, v.y, v.z, v.w}; }
/// v with y replaced.
constexpr Vector4 WithY(Vector4 v, float y) { return {v.x, y, v.z, v.w}; }
/// v with z replaced.
constexpr Vector4 WithZ(Vector4 v, float z) { return {v.x, v.y, z, v.w}; }
/// v with w replaced.
constexpr Vector4 WithW(Vector4 v, float w) { return {v.x, v.y, v.z, w}; }

/// Each component 1 when >= 0 (negative zero too), else -1 (NaN gives -1).
constexpr Vector3 ScaledToOne(Vector3 v)
{
    return {v.x >= 0.0f ? 1.0f : -1.0f, v.y >= 0.0f ? 1.0f : -1.0f, v.z >= 0.0f ? 1.0f : -1.0f};
}

/// A fresh vector of engine random draws in min..max (both ends possible), x first; v is ignored.
Vector2 Random(Vector2 v, float min = -1.0f, float max = 1.0f);
/// A fresh vector of engine random draws in min..max (both ends possible), x, y, z in order; v is ignored.
Vector3 Random(Vector3 v, float min = -1.0f, float max = 1.0f);

/// v with addedValue added to x.
constexpr Vector3 WithAddX(Vector3 v, float addedValue) { return {v.x + addedValue, v.y, v.z}; }
/// v with addedValue added to y.
constexpr Vector3 WithAddY(Vector3 v, float addedValue) { return {v.x, v.y + addedValue, v.z}; }
/// v with addedValue added to z.
constexpr Vector3 WithAddZ(Vector3 v, float addedValue) { return {v.x, v.y, v.z + addedValue}; }
/// v with addX added to x and addY to y.
constexpr Vector3 WithAddXY(Vector3 v, float addX, float addY) { return {v.x + addX, v.y + addY, v.z}; }
/// v with addX added to x and addZ to z.
constexpr Vector3 WithAddXZ(Vector3 v, float addX, float addZ) { return {v.x + addX, v.y, v.z + addZ}; }
/// v with addY added to y and addZ to z.
constexpr Vector3 WithAddYZ(Vector3 v, float addY, float addZ) { return {v.x, v.y + addY, v.z + addZ}; }
/// v plus (addX, addY, addZ).
constexpr Vector3 WithAddAll(Vector3 v, float addX, float addY, float addZ)
{
    return {v.x + addX, v.y + addY, v.z + addZ};
}
/// v with addedValue added to every component.
constexpr Vector3 WithAddAll(Vector3 v, float addedValue)
{
    return {v.x + addedValue, v.y + addedValue, v.z + addedValue};
}

/// v with addedValue added to x.
constexpr Vector2 WithAddX(Vector2 v, float addedValue) { return {v.x + addedValue, v.y}; }
/// v with addedValue added to y.
constexpr Vector2 WithAddY(Vector2 v, float addedValue) { return {v.x, v.y + addedValue}; }
/// v plus (addX, addY).
constexpr Vector2 WithAddAll(Vector2 v, float addX, float addY) { return {v.x + addX, v.y + addY}; }
/// v with addedValue added to both components.
constexpr Vector2 WithAddAll(Vector2 v, float addedValue) { return {v.x + addedValue, v.y + addedValue}; }

/// v with x multiplied.
constexpr Vector3 WithMultX(Vector3 v, float multiplyBy) { return {v.x * multiplyBy, v.y, v.z}; }
/// v with y multiplied.
constexpr Vector3 WithMultY(Vector3 v, float multiplyBy) { return {v.x, v.y * multiplyBy, v.z}; }
/// v with z multiplied.
constexpr Vector3 WithMultZ(Vector3 v, float multiplyBy) { return {v.x, v.y, v.z * multiplyBy}; }
/// v with x and y multiplied by their factors.
constexpr Vector3 WithMultXY(Vector3 v, float multX, float multY) { return {v.x * multX, v.y * multY, v.z}; }
/// v with x and z multiplied by their factors.
constexpr Vector3 WithMultXZ(Vector3 v, float multX, float multZ) { return {v.x * multX, v.y, v.z * multZ}; }
/// v with y and z multiplied by their factors.
constexpr Vector3 WithMultYZ(Vector3 v, float multY, float multZ) { return {v.x, v.y * multY, v.z * multZ}; }
/// v with every component multiplied by its factor.
constexpr Vector3 WithMultAll(Vector3 v, float multX, float multY, float multZ)
{
    return {v.x * multX, v.y * multY, v.z * multZ};
}

/// v with x multiplied.
constexpr Vector2 WithMultX(Vector2 v, float multiplyBy) { return {v.x * multiplyBy, v.y}; }
/// v with y multiplied.
constexpr Vector2 WithMultY(Vector2 v, float multiplyBy) { return {v.x, v.y * multiplyBy}; }
/// v with both components multiplied by their factors.
constexpr Vector2 WithMultAll(Vector2 v, float multX, float multY) { return {v.x * multX, v.y * multY}; }

/// The named component; 0 for any other dimension.
constexpr float Get(Vector3 v, Dimension dimension)
{
    const float* component = Detail::Component(v, dimension);
    return component != nullptr ? *component : 0.0f;
}
/// The named component; 0 for z or any other dimension.
constexpr float Get(Vector2 v, Dimension dimension)
{
    const float* component = Detail::Component(v, dimension);
    return component != nullptr ? *component : 0.0f;
}
/// Stores value in the named component; any other dimension changes nothing.
constexpr void Set(Vector3& v, Dimension dimension, float value)
{
    if (float* component = Detail::Component(v, dimension))
        *component = value;
}
/// Stores value in the named component; z or any other dimension changes nothing.
constexpr void Set(Vector2& v, Dimension dimension, float value)
{
    if (float* component = Detail::Component(v, dimension))
        *component = value;
}
/// Adds value to the named component; any other dimension changes nothing.
constexpr void Add(Vector3& v, Dimension dimension, float value)
{
    if (float* component = Detail::Component(v, dimension))
        *component += value;
}
/// Adds value to the named component; z or any other dimension changes nothing.
constexpr void Add(Vector2& v, Dimension dimension, float value)
{
    if (float* component = Detail::Component(v, dimension))
        *component += value;
}
/// Multiplies the named component by value; any other dimension changes nothing.
constexpr void Multiply(Vector3& v, Dimension dimension, float value)
{
    if (float* component = Detail::Component(v, dimension))
        *component *= value;
}
/// Multiplies the named component by value; z or any other dimension changes nothing.
constexpr void Multiply(Vector2& v, Dimension dimension, float value)
{
    if (float* component = Detail::Component(v, dimension))
        *component *= value;
}

/// v with x clamped to min..max.
constexpr Vector3 ClampX(Vector3 v, float min, float max) { return {Detail::ClampValue(v.x, min, max), v.y, v.z}; }
/// v with y clamped to min..max.
constexpr Vector3 ClampY(Vector3 v, float min, float max) { return {v.x, Detail::ClampValue(v.y, min, max), v.z}; }
/// v with z clamped to min..max.
constexpr Vector3 ClampZ(Vector3 v, float min, float max) { return {v.x, v.y, Detail::ClampValue(v.z, min, max)}; }
/// v with x clamped to bounds.x..bounds.y.
constexpr Vector3 ClampX(Vector3 v, Vector2 bounds) { return ClampX(v, bounds.x, bounds.y); }
/// v with y clamped to bounds.x..bounds.y.
constexpr Vector3 ClampY(Vector3 v, Vector2 bounds) { return ClampY(v, bounds.x, bounds.y); }
/// v with z clamped to bounds.x..bounds.y.
constexpr Vector3 ClampZ(Vector3 v, Vector2 bounds) { return ClampZ(v, bounds.x, bounds.y); }

/// v with x clamped to minX..maxX and y to minY..maxY.
constexpr Vector3 ClampXY(Vector3 v, float minX, float maxX, float minY, float maxY)
{
    return {Detail::ClampValue(v.x, minX, maxX), Detail::ClampValue(v.y, minY, maxY), v.z};
}
/// v with x clamped to minX..maxX and z to minZ..maxZ.
constexpr Vector3 ClampXZ(Vector3 v, float minX, float maxX, float minZ, float maxZ)
{
    return {Detail::ClampValue(v.x, minX, maxX), v.y, Detail::ClampValue(v.z, minZ, maxZ)};
}
/// v with y clamped to minY..maxY and z to minZ..maxZ.
constexpr Vector3 ClampYZ(Vector3 v, float minY, float maxY, float minZ, float maxZ)
{
    return {v.x, Detail::ClampValue(v.y, minY, maxY), Detail::ClampValue(v.z, minZ, maxZ)};
}
/// ClampXY with each component's bounds as (min, max) in a 2-vector.
constexpr Vector3 ClampXY(Vector3 v, Vector2 boundsX, Vector2 boundsY)
{
    return ClampXY(v, boundsX.x, boundsX.y, boundsY.x, boundsY.y);
}
/// ClampXZ with each component's bounds as (min, max) in a 2-vector.
constexpr Vector3 ClampXZ(Vector3 v, Vector2 boundsX, Vector2 boundsZ)
{
    return ClampXZ(v, boundsX.x, boundsX.y, boundsZ.x, boundsZ.y);
}
/// ClampYZ with each component's bounds as (min, max) in a 2-vector.
constexpr Vector3 ClampYZ(Vector3 v, Vector2 boundsY, Vector2 boundsZ)
{
    return ClampYZ(v, boundsY.x, boundsY.y, boundsZ.x, boundsZ.y);
}
/// v with every component clamped to its own bounds.
constexpr Vector3 ClampAll(Vector3 v, float minX, float maxX, float minY, float maxY, float minZ, float maxZ)
{
    return {Detail::ClampValue(v.x, minX, maxX), Detail::ClampValue(v.y, minY, maxY),
            Detail::ClampValue(v.z, minZ, maxZ)};
}
/// ClampAll with each component's bounds as (min, max) in a 2-vector.
constexpr Vector3 ClampAll(Vector3 v, Vector2 boundsX, Vector2 boundsY, Vector2 boundsZ)
{
    return ClampAll(v, boundsX.x, boundsX.y, boundsY.x, boundsY.y, boundsZ.x, boundsZ.y);
}
/// v with every component clamped to bounds.x..bounds.y.
constexpr Vector3 ClampAll(Vector3 v, Vector2 bounds) { return ClampAll(v, bounds, bounds, bounds); }

/// Component-wise product.
constexpr Vector3 MultiplyElementWise(Vector3 v, Vector3 u) { return {v.x * u.x, v.y * u.y, v.z * u.z}; }
/// Component-wise product as a 3-vector with z = 0.
constexpr Vector3 MultiplyElementWise(Vector2 v, Vector2 u) { return {v.x * u.x, v.y * u.y, 0.0f}; }
/// Component-wise quotient (no guard against zero).
constexpr Vector3 DivideElementWise(Vector3 v, Vector3 u) { return {v.x / u.x, v.y / u.y, v.z / u.z}; }
/// Component-wise quotient as a 3-vector with z = 0 (no guard against zero).
constexpr Vector3 DivideElementWise(Vector2 v, Vector2 u) { return {v.x / u.x, v.y / u.y, 0.0f}; }

/// v + (other - v) * normalizedDistance, with no limit on the distance.
constexpr Vector3 Towards(Vector3 v, Vector3 other, float normalizedDistance)
{
    return v + (other - v) * normalizedDistance;
}
/// The point half-way from v to other.
constexpr Vector3 InBetween(Vector3 v, Vector3 other) { return v + (other - v) * 0.5f; }

/// The point of the axis through the origin along `axisDirection` nearest to `point`.
inline Vector3 NearestPointOnAxis(Vector3 axisDirection, Vector3 point, bool isNormalized = false)
{
    if (!isNormalized)
        axisDirection = Detail::NormalizedDirection(axisDirection);
    return axisDirection * Vector3::Dot(point, axisDirection);
}
/// The point of the line through `pointOnLine` along `lineDirection` nearest to `point`.
inline Vector3 NearestPointOnLine(Vector3 lineDirection, Vector3 point, Vector3 pointOnLine, bool isNormalized = false)
{
    if (!isNormalized)
        lineDirection = Detail::NormalizedDirection(lineDirection);
    return pointOnLine + lineDirection * Vector3::Dot(point - pointOnLine, lineDirection);
}

/// v projected on onNormal; a zero onNormal gives NaN components.
constexpr Vector2 ProjectOn(Vector2 v, Vector2 onNormal)
{
    return onNormal * (Vector2::Dot(v, onNormal) / Vector2::Dot(onNormal, onNormal));
}

/// The smallest of |x|, |y| and |z|.
constexpr float MinAbsComponent(Vector3 v)
{
    return Engine::Mathf::Min(Engine::Mathf::Abs(v.x),
                              Engine::Mathf::Min(Engine::Mathf::Abs(v.y), Engine::Mathf::Abs(v.z)));
}

/// Whether p lies in the triangle t0, t1, t3 (edges count as inside).
constexpr bool PointInTriangle2D(Vector2 p, Vector2 t0, Vector2 t1, Vector2 t3)
{
    float s = t0.y * t3.x - t0.x * t3.y + (t3.y - t0.y) * p.x + (t0.x - t3.x) * p.y;
    float t = t0.x * t1.y - t0.y * t1.x + (t0.y - t1.y) * p.x + (t1.x - t0.x) * p.y;
    if ((s < 0.0f) != (t < 0.0f))
        return false;
    float area = -t1.y * t3.x + t0.y * (t3.x - t1.x) + t0.x * (t1.y - t3.y) + t1.x * t3.y;
    if (area < 0.0f)
        return s <= 0.0f && s + t >= area;
    return s >= 0.0f && s + t <= area;
}

} // namespace Vesk::Core::ExtensionMethods::VectorExtensionMethods
