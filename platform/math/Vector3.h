#pragma once

#include "platform/diagnostics/Exceptions.h"
#include "platform/math/Components.h"
#include "platform/math/Mathf.h"
#include "platform/math/SmoothDamp.h"
#include "platform/math/Vector2.h"

#include <cmath>
#include <string>

namespace Engine
{

/// Three-component float vector in the left-handed, Y-up world: +X right, +Y up, +Z forward.
struct Vector3
{
    /// Tolerance of normalising and of `==` (squared distance below kEpsilon^2).
    static constexpr float kEpsilon = 0.00001f;
    /// Below this product of squared lengths an angle is taken as 0.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    /// X component (right).
    float x = 0.0f;
    /// Y component (up).
    float y = 0.0f;
    /// Z component (forward).
    float z = 0.0f;

    /// The zero vector.
    constexpr Vector3() = default;
    /// A vector from its components.
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    /// A vector from x and y with z = 0.
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    /// Implicit widening of a 2-vector (z = 0), as the engine allows.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    /// Implicit narrowing to a 2-vector (z dropped), as the engine allows.
    constexpr operator Vector2() const { return {x, y}; }

    /// (0, 0, 0).
    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    /// (1, 1, 1).
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    /// (0, 1, 0).
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    /// (0, -1, 0).
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    /// (-1, 0, 0).
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    /// (1, 0, 0).
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    /// (0, 0, 1): the viewing direction of an unrotated object.
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    /// (0, 0, -1).
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    /// (+inf, +inf, +inf).
    static constexpr Vector3 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity}; }
    /// (-inf, -inf, -inf).
    static constexpr Vector3 negativeInfinity()
    {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    /// Component by index 0..2; throws IndexOutOfRangeException otherwise.
    constexpr float operator[](int index) const { return At(*this, index); }
    /// Writable component by index 0..2; throws IndexOutOfRangeException otherwise.
    constexpr float& operator[](int index) { return At(*this, index); }
    /// Sets all three components.
    constexpr void Set(float newX, float newY, float newZ)
    {
        x = newX;
        y = newY;
        z = newZ;
    }

    /// Squared length.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    /// Length.
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// This vector with length 1, or zero when its length is at most kEpsilon.
    Vector3 normalized() const
    {
        float length = magnitude();
        return length > kEpsilon ? Vector3(x / length, y / length, z / length) : zero();
    }
    /// Makes this vector length 1 (or zero when too short).
    void Normalize() { *this = normalized(); }
    /// Multiplies this vector component-wise by scale.
    constexpr void Scale(Vector3 scale)
    {
        x *= scale.x;
        y *= scale.y;
        z *= scale.z;
    }
    /// Exact component-wise equality (`==` is approximate).
    constexpr bool Equals(Vector3 other) const { return x == other.x && y == other.y && z == other.z; }
    /// "(x, y, z)" with two decimals, as logs print it.
    std::string ToString() const;

    /// Squared length of v.
    static constexpr float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
    /// Length of v.
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    /// v with length 1, or zero when too short.
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }
    /// Dot product.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// Cross product; in this left-handed frame Cross(right, up) == forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Distance between two points.
    static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude(); }
    /// Component-wise product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// Component-wise minimum.
    static constexpr Vector3 Min(Vector3 a, Vector3 b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    /// Component-wise maximum.
    static constexpr Vector3 Max(Vector3 a, Vector3 b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    /// a + (b - a) * t with t limited to 0..1.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    /// a + (b - a) * t with no limit on t.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    /// current moved towards target by at most maxDistanceDelta; answers target exactly when within reach.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
    {
        Vector3 to(target.x - current.x, target.y - current.y, target.z - current.z);
        float sqrDistance = to.sqrMagnitude();
        if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
            return target;
        float distance = std::sqrt(sqrDistance);
        return {current.x + to.x / distance * maxDistanceDelta, current.y + to.y / distance * maxDistanceDelta,
                current.z + to.z / distance * maxDistanceDelta};
    }
    /// v shortened to maxLength when longer.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength)
    {
        float sqrLength = v.sqrMagnitude();
        if (sqrLength > maxLength * maxLength)
        {
            float length = std::sqrt(sqrLength);
            return {v.x / length * maxLength, v.y / length * maxLength, v.z / length * maxLength};
        }
        return v;
    }
    /// Unsigned angle between two directions in degrees (0..180); 0 when either is near zero.
    static float Angle(Vector3 from, Vector3 to)
    {
        float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < kEpsilonNormalSqrt)
            return 0.0f;
        float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(cosine) * Mathf::Rad2Deg;
    }
    /// Angle from `from` to `to` in degrees, signed by the side of axis the rotation turns about (-180..180).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
    {
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    /// v projected onto the line along onNormal; zero when onNormal is (almost) zero.
    static constexpr Vector3 Project(Vector3 v, Vector3 onNormal)
    {
        float sqrLength = Dot(onNormal, onNormal);
        if (sqrLength < Mathf::Epsilon)
            return zero();
        float factor = Dot(v, onNormal) / sqrLength;
        return {onNormal.x * factor, onNormal.y * factor, onNormal.z * factor};
    }
    /// v with its component along planeNormal removed.
    static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal)
    {
        Vector3 along = Project(v, planeNormal);
        return {v.x - along.x, v.y - along.y, v.z - along.z};
    }
    /// direction mirrored about the plane with the given normal.
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal)
    {
        float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y, factor * normal.z + direction.z};
    }
    /// Critically damped spring towards target; deltaTime is explicit because time is injected.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    /// Component-wise sum.
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    /// Component-wise difference.
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    /// Negation.
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    /// Scaling by a number.
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    /// Scaling by a number.
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    /// Division by a number.
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    /// Adds in place.
    constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    /// Subtracts in place.
    constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    /// Scales in place.
    constexpr Vector3& operator*=(float d) { return *this = *this * d; }
    /// Divides in place.
    constexpr Vector3& operator/=(float d) { return *this = *this / d; }
    /// Approximate equality, like the engine: squared distance below kEpsilon^2. Use Equals for exact.
    friend constexpr bool operator==(Vector3 a, Vector3 b)
    {
        float dx = a.x - b.x;
        float dy = a.y - b.y;
        float dz = a.z - b.z;
        return dx * dx + dy * dy + dz * dz < kEpsilon * kEpsilon;
    }
    /// Negation of the approximate `==`.
    friend constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

private:
    // The component both indexers answer.
    template <class Self> static constexpr auto At(Self& self, int index) -> decltype((self.x))
    {
        return Detail::ComponentAt<&Vector3::x, &Vector3::y, &Vector3::z>(self, index,
                                                                          [] { return "Invalid Vector3 index!"; });
    }
};

inline Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                                   float maxSpeed, float deltaTime)
{
    return Detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace Engine
