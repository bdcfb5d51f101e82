#pragma once

#include "platform/diagnostics/Exceptions.h"
#include "platform/math/Components.h"
#include "platform/math/Mathf.h"
#include "platform/math/SmoothDamp.h"

#include <cmath>
#include <string>

namespace Engine
{

/// Two-component float vector (positions, sizes, directions in 2D); y grows upwards.
struct Vector2
{
    /// Tolerance of normalising and of `==` (squared distance below kEpsilon^2).
    static constexpr float kEpsilon = 0.00001f;
    /// Below this product of squared lengths an angle is taken as 0.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    /// X component.
    float x = 0.0f;
    /// Y component.
    float y = 0.0f;

    /// The zero vector.
    constexpr Vector2() = default;
    /// A vector from its components.
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    /// (0, 0).
    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    /// (1, 1).
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    /// (0, 1).
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    /// (0, -1).
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    /// (-1, 0).
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    /// (1, 0).
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    /// (+inf, +inf).
    static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    /// (-inf, -inf).
    static constexpr Vector2 negativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    /// Component by index 0..1; throws IndexOutOfRangeException otherwise.
    constexpr float operator[](int index) const { return At(*this, index); }
    /// Writable component by index 0..1; throws IndexOutOfRangeException otherwise.
    constexpr float& operator[](int index) { return At(*this, index); }
    /// Sets both components.
    constexpr void Set(float newX, float newY)
    {
        x = newX;
        y = newY;
    }

    /// Squared length.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    /// Length.
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// This vector with length 1, or zero when its length is at most kEpsilon.
    Vector2 normalized() const
    {
        float length = magnitude();
        return length > kEpsilon ? Vector2(x / length, y / length) : zero();
    }
    /// Makes this vector length 1 (or zero when too short).
    void Normalize() { *this = normalized(); }
    /// Multiplies this vector component-wise by scale.
    constexpr void Scale(Vector2 scale)
    {
        x *= scale.x;
        y *= scale.y;
    }
    /// Exact component-wise equality (`==` is approximate).
    constexpr bool Equals(Vector2 other) const { return x == other.x && y == other.y; }
    /// "(x, y)" with two decimals, as logs print it.
    std::string ToString() const;

    /// Squared length of v.
    static constexpr float SqrMagnitude(Vector2 v) { return v.sqrMagnitude(); }
    /// Length of v.
    static float Magnitude(Vector2 v) { return v.magnitude(); }
    /// v with length 1, or zero when too short.
    static Vector2 Normalize(Vector2 v) { return v.normalized(); }
    /// Dot product.
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// Distance between two points.
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    /// Component-wise product.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    /// Component-wise minimum.
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    /// Component-wise maximum.
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    /// a + (b - a) * t with t limited to 0..1.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    /// a + (b - a) * t with no limit on t.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    /// current moved towards target by at most maxDistanceDelta; answers target exactly when within reach.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
    {
        float toX = target.x - current.x;
        float toY = target.y - current.y;
        float sqrDistance = toX * toX + toY * toY;
        if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
            return target;
        float distance = std::sqrt(sqrDistance);
        return {current.x + toX / distance * maxDistanceDelta, current.y + toY / distance * maxDistanceDelta};
    }
    /// v shortened to maxLength when longer.
    static Vector2 ClampMagnitude(Vector2 v, float maxLength)
    {
        float sqrLength = v.sqrMagnitude();
        if (sqrLength > maxLength * maxLength)
        {
            float length = std::sqrt(sqrLength);
            return {v.x / length * maxLength, v.y / length * maxLength};
        }
        return v;
    }
    /// Unsigned angle between two directions in degrees (0..180); 0 when either is near zero.
    static float Angle(Vector2 from, Vector2 to)
    {
        float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < kEpsilonNormalSqrt)
            return 0.0f;
        float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(cosine) * Mathf::Rad2Deg;
    }
    /// Angle from `from` to `to` in degrees, positive counter-clockwise (-180..180).
    static float SignedAngle(Vector2 from, Vector2 to)
    {
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    /// direction mirrored about the line with the given normal.
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal)
    {
        float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y};
    }
    /// direction turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 direction) { return {-direction.y, direction.x}; }
    /// Critically damped spring towards target; deltaTime is explicit because time is injected.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    /// Component-wise sum.
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    /// Component-wise difference.
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    /// Component-wise product.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    /// Component-wise quotient.
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    /// Negation.
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    /// Scaling by a number.
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    /// Scaling by a number.
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    /// Division by a number.
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    /// Adds in place.
    constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    /// Subtracts in place.
    constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    /// Multiplies component-wise in place.
    constexpr Vector2& operator*=(Vector2 b) { return *this = *this * b; }
    /// Divides component-wise in place.
    constexpr Vector2& operator/=(Vector2 b) { return *this = *this / b; }
    /// Scales in place.
    constexpr Vector2& operator*=(float d) { return *this = *this * d; }
    /// Divides in place.
    constexpr Vector2& operator/=(float d) { return *this = *this / d; }
    /// Approximate equality, like the engine: squared distance below kEpsilon^2. Use Equals for exact.
    friend constexpr bool operator==(Vector2 a, Vector2 b)
    {
        float dx = a.x - b.x;
        float dy = a.y - b.y;
        return dx * dx + dy * dy < kEpsilon * kEpsilon;
    }
    /// Negation of the approximate `==`.
    friend constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

private:
    // The component both indexers answer.
    template <class Self> static constexpr auto At(Self& self, int index) -> decltype((self.x))
    {
        return Detail::ComponentAt<&Vector2::x, &Vector2::y>(self, index, [] { return "Invalid Vector2 index!"; });
    }
};

inline Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                                   float maxSpeed, float deltaTime)
{
    return Detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace Engine
