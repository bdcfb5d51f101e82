#pragma once

#include "platform/diagnostics/Exceptions.h"
#include "platform/math/Components.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/text/IntegerMath.h"

#include <cstdint>
#include <string>

namespace Engine
{

/// Three-component int vector (grid cells in 3D); arithmetic wraps explicitly instead of overflowing.
struct Vector3Int
{
    /// X component.
    int32_t x = 0;
    /// Y component.
    int32_t y = 0;
    /// Z component.
    int32_t z = 0;

    /// The zero vector.
    constexpr Vector3Int() = default;
    /// A vector from its components.
    constexpr Vector3Int(int32_t x_, int32_t y_, int32_t z_) : x(x_), y(y_), z(z_) {}
    /// Implicit widening of a 2D int vector (z = 0), as the engine allows.
    constexpr Vector3Int(Vector2Int v) : x(v.x), y(v.y), z(0) {}
    /// Explicit narrowing to a 2D int vector (z dropped).
    explicit constexpr operator Vector2Int() const { return {x, y}; }
    /// Implicit widening to a float vector.
    constexpr operator Vector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }

    /// (0, 0, 0).
    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    /// (1, 1, 1).
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    /// (0, 1, 0).
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    /// (0, -1, 0).
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    /// (-1, 0, 0).
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    /// (1, 0, 0).
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    /// (0, 0, 1).
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    /// (0, 0, -1).
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    /// Component by index 0..2; throws IndexOutOfRangeException otherwise.
    constexpr int32_t operator[](int index) const { return At(*this, index); }
    /// Writable component by index 0..2; throws IndexOutOfRangeException otherwise.
    constexpr int32_t& operator[](int index) { return At(*this, index); }
    /// Sets all three components.
    constexpr void Set(int32_t newX, int32_t newY, int32_t newZ)
    {
        x = newX;
        y = newY;
        z = newZ;
    }

    /// Squared length as an int (wrapping).
    constexpr int32_t sqrMagnitude() const { return Add(Add(Mul(x, x), Mul(y, y)), Mul(z, z)); }
    /// Length as a float.
    float magnitude() const
    {
        double sum = static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z;
        return std::sqrt(static_cast<float>(sum));
    }
    /// Distance between two points.
    static float Distance(Vector3Int a, Vector3Int b) { return (a - b).magnitude(); }
    /// Component-wise minimum.
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    /// Component-wise maximum.
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    /// Component-wise product.
    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) { return a * b; }
    /// Each component limited to the box min..max.
    constexpr void Clamp(Vector3Int min, Vector3Int max)
    {
        x = Mathf::Max(min.x, Mathf::Min(max.x, x));
        y = Mathf::Max(min.y, Mathf::Min(max.y, y));
        z = Mathf::Max(min.z, Mathf::Min(max.z, z));
    }
    /// Components of v floored.
    static Vector3Int FloorToInt(Vector3 v)
    {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    /// Components of v raised to the next whole number.
    static Vector3Int CeilToInt(Vector3 v)
    {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    /// Components of v rounded, ties to even.
    static Vector3Int RoundToInt(Vector3 v)
    {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
    /// "(x, y, z)", as logs print it.
    std::string ToString() const;

    /// Component-wise sum (wrapping).
    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b)
    {
        return {Add(a.x, b.x), Add(a.y, b.y), Add(a.z, b.z)};
    }
    /// Component-wise difference (wrapping).
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b)
    {
        return {Sub(a.x, b.x), Sub(a.y, b.y), Sub(a.z, b.z)};
    }
    /// Component-wise product (wrapping).
    friend constexpr Vector3Int operator*(Vector3Int a, Vector3Int b)
    {
        return {Mul(a.x, b.x), Mul(a.y, b.y), Mul(a.z, b.z)};
    }
    /// Negation (wrapping).
    friend constexpr Vector3Int operator-(Vector3Int a) { return {Sub(0, a.x), Sub(0, a.y), Sub(0, a.z)}; }
    /// Scaling by an int (wrapping).
    friend constexpr Vector3Int operator*(Vector3Int a, int32_t d) { return {Mul(a.x, d), Mul(a.y, d), Mul(a.z, d)}; }
    /// Scaling by an int (wrapping).
    friend constexpr Vector3Int operator*(int32_t d, Vector3Int a) { return a * d; }
    /// Integer division truncating towards zero (division by zero is the caller's error, as in the engine).
    friend constexpr Vector3Int operator/(Vector3Int a, int32_t d) { return {a.x / d, a.y / d, a.z / d}; }
    /// Adds in place.
    constexpr Vector3Int& operator+=(Vector3Int b) { return *this = *this + b; }
    /// Subtracts in place.
    constexpr Vector3Int& operator-=(Vector3Int b) { return *this = *this - b; }
    /// Exact equality.
    friend constexpr bool operator==(Vector3Int a, Vector3Int b) = default;

private:
    // The component both indexers answer.
    template <class Self> static constexpr auto At(Self& self, int index) -> decltype((self.x))
    {
        return Detail::ComponentAt<&Vector3Int::x, &Vector3Int::y, &Vector3Int::z>(
            self, index, [index] { return "Invalid Vector3Int index addressed: " + std::to_string(index) + "!"; });
    }

    // Short names for the wrapping arithmetic the operators use.
    static constexpr int32_t Add(int32_t a, int32_t b) { return WrappingAdd(a, b); }
    static constexpr int32_t Sub(int32_t a, int32_t b) { return WrappingSub(a, b); }
    static constexpr int32_t Mul(int32_t a, int32_t b) { return WrappingMul(a, b); }
};

} // namespace Engine
