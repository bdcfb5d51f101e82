#pragma once

#include "platform/diagnostics/Exceptions.h"
#include "platform/math/Components.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <cmath>
#include <string>

namespace Engine
{

/// Four-component float vector (homogeneous points, matrix rows and columns, packed parameters).
struct Vector4
{
    /// Tolerance of normalising and of `==` (squared distance below kEpsilon^2).
    static constexpr float kEpsilon = 0.00001f;

    /// X component.
    float x = 0.0f;
    /// Y component.
    float y = 0.0f;
    /// Z component.
    float z = 0.0f;
    /// W component.
    float w = 0.0f;

    /// The zero vector.
    constexpr Vector4() = default;
    /// A vector from its components.
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    /// A vector from x, y, z with w = 0.
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    /// A vector from x, y with z = w = 0.
    constexpr Vector4(float x_, float y_) : x(x_), y(y_), z(0.0f), w(0.0f) {}
    /// Implicit widening of a 3-vector (w = 0), as the engine allows.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    /// Implicit widening of a 2-vector (z = w = 0), as the engine allows.
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    /// Implicit narrowing to a 3-vector (w dropped).
    constexpr operator Vector3() const { return {x, y, z}; }
    /// Implicit narrowing to a 2-vector (z and w dropped).
    constexpr operator Vector2() const { return {x, y}; }

    /// (0, 0, 0, 0).
    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    /// (1, 1, 1, 1).
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    /// All components +inf.
    static constexpr Vector4 positiveInfinity()
    {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    /// All components -inf.
    static constexpr Vector4 negativeInfinity()
    {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    /// Component by index 0..3; throws IndexOutOfRangeException otherwise.
    constexpr float operator[](int index) const { return At(*this, index); }
    /// Writable component by index 0..3; throws IndexOutOfRangeException otherwise.
    constexpr float& operator[](int index) { return At(*this, index); }
    /// Sets all four components.
    constexpr void Set(float newX, float newY, float newZ, float newW)
    {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    /// Squared length.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    /// Length.
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// This vector with length 1, or zero when its length is at most kEpsilon.
    Vector4 normalized() const
    {
        float length = magnitude();
        return length > kEpsilon ? Vector4(x / length, y / length, z / length, w / length) : zero();
    }
    /// Makes this vector length 1 (or zero when too short).
    void Normalize() { *this = normalized(); }
    /// Multiplies this vector component-wise by scale.
    constexpr void Scale(Vector4 scale)
    {
        x *= scale.x;
        y *= scale.y;
        z *= scale.z;
        w *= scale.w;
    }
    /// Exact component-wise equality (`==` is approximate).
    constexpr bool Equals(Vector4 other) const { return x == other.x && y == other.y && z == other.z && w == other.w; }
    /// "(x, y, z, w)" with two decimals, as logs print it.
    std::string ToString() const;

    /// Squared length of v.
    static constexpr float SqrMagnitude(Vector4 v) { return v.sqrMagnitude(); }
    /// Length of v.
    static float Magnitude(Vector4 v) { return v.magnitude(); }
    /// v with length 1, or zero when too short.
    static Vector4 Normalize(Vector4 v) { return v.normalized(); }
    /// Dot product.
    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Distance between two points.
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    /// Component-wise product.
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    /// Component-wise minimum.
    static constexpr Vector4 Min(Vector4 a, Vector4 b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    /// Component-wise maximum.
    static constexpr Vector4 Max(Vector4 a, Vector4 b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    /// a + (b - a) * t with t limited to 0..1.
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    /// a + (b - a) * t with no limit on t.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    /// current moved towards target by at most maxDistanceDelta; answers target exactly when within reach.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta)
    {
        Vector4 to = target - current;
        float sqrDistance = to.sqrMagnitude();
        if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + to / std::sqrt(sqrDistance) * maxDistanceDelta;
    }
    /// a projected onto the line along b; zero when b is (almost) zero.
    static constexpr Vector4 Project(Vector4 a, Vector4 b)
    {
        float sqrLength = Dot(b, b);
        if (sqrLength < Mathf::Epsilon)
            return zero();
        return b * (Dot(a, b) / sqrLength);
    }

    /// Component-wise sum.
    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    /// Component-wise difference.
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    /// Negation.
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    /// Scaling by a number.
    friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    /// Scaling by a number.
    friend constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    /// Division by a number.
    friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    /// Adds in place.
    constexpr Vector4& operator+=(Vector4 b) { return *this = *this + b; }
    /// Subtracts in place.
    constexpr Vector4& operator-=(Vector4 b) { return *this = *this - b; }
    /// Scales in place.
    constexpr Vector4& operator*=(float d) { return *this = *this * d; }
    /// Divides in place.
    constexpr Vector4& operator/=(float d) { return *this = *this / d; }
    /// Approximate equality, like the engine: squared distance below kEpsilon^2. Use Equals for exact.
    friend constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < kEpsilon * kEpsilon; }
    /// Negation of the approximate `==`.
    friend constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

private:
    // The component both indexers answer.
    template <class Self> static constexpr auto At(Self& self, int index) -> decltype((self.x))
    {
        return Detail::ComponentAt<&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w>(
            self, index, [] { return "Invalid Vector4 index!"; });
    }
};

} // namespace Engine
