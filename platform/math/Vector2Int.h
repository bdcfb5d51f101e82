#pragma once

#include "platform/diagnostics/Exceptions.h"
#include "platform/math/Components.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/text/IntegerMath.h"

#include <cstdint>
#include <string>

namespace Engine
{

/// Two-component int vector (grid cells, pixel sizes); arithmetic wraps explicitly instead of overflowing.
struct Vector2Int
{
    /// X component.
    int32_t x = 0;
    /// Y component.
    int32_t y = 0;

    /// The zero vector.
    constexpr Vector2Int() = default;
    /// A vector from its components.
    constexpr Vector2Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    /// Implicit widening to a float vector, as the engine allows.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    /// (0, 0).
    static constexpr Vector2Int zero() { return {0, 0}; }
    /// (1, 1).
    static constexpr Vector2Int one() { return {1, 1}; }
    /// (0, 1).
    static constexpr Vector2Int up() { return {0, 1}; }
    /// (0, -1).
    static constexpr Vector2Int down() { return {0, -1}; }
    /// (-1, 0).
    static constexpr Vector2Int left() { return {-1, 0}; }
    /// (1, 0).
    static constexpr Vector2Int right() { return {1, 0}; }

    /// Component by index 0..1; throws IndexOutOfRangeException otherwise.
    constexpr int32_t operator[](int index) const { return At(*this, index); }
    /// Writable component by index 0..1; throws IndexOutOfRangeException otherwise.
    constexpr int32_t& operator[](int index) { return At(*this, index); }
    /// Sets both components.
    constexpr void Set(int32_t newX, int32_t newY)
    {
        x = newX;
        y = newY;
    }

    /// Squared length as an int (wrapping).
    constexpr int32_t sqrMagnitude() const { return Add(Mul(x, x), Mul(y, y)); }
    /// Length as a float.
    float magnitude() const
    {
        return std::sqrt(static_cast<float>(static_cast<double>(x) * x + static_cast<double>(y) * y));
    }
    /// Distance between two points.
    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).magnitude(); }
    /// Component-wise minimum.
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    /// Component-wise maximum.
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    /// Component-wise product.
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return a * b; }
    /// Each component limited to the box min..max.
    constexpr void Clamp(Vector2Int min, Vector2Int max)
    {
        x = Mathf::Max(min.x, Mathf::Min(max.x, x));
        y = Mathf::Max(min.y, Mathf::Min(max.y, y));
    }
    /// Components of v floored.
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    /// Components of v raised to the next whole number.
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    /// Components of v rounded, ties to even.
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
    /// "(x, y)", as logs print it.
    std::string ToString() const;

    /// Component-wise sum (wrapping).
    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {Add(a.x, b.x), Add(a.y, b.y)}; }
    /// Component-wise difference (wrapping).
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {Sub(a.x, b.x), Sub(a.y, b.y)}; }
    /// Component-wise product (wrapping).
    friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {Mul(a.x, b.x), Mul(a.y, b.y)}; }
    /// Negation (wrapping).
    friend constexpr Vector2Int operator-(Vector2Int a) { return {Sub(0, a.x), Sub(0, a.y)}; }
    /// Scaling by an int (wrapping).
    friend constexpr Vector2Int operator*(Vector2Int a, int32_t d) { return {Mul(a.x, d), Mul(a.y, d)}; }
    /// Scaling by an int (wrapping).
    friend constexpr Vector2Int operator*(int32_t d, Vector2Int a) { return a * d; }
    /// Integer division truncating towards zero (division by zero is the caller's error, as in the engine).
    friend constexpr Vector2Int operator/(Vector2Int a, int32_t d) { return {a.x / d, a.y / d}; }
    /// Adds in place.
    constexpr Vector2Int& operator+=(Vector2Int b) { return *this = *this + b; }
    /// Subtracts in place.
    constexpr Vector2Int& operator-=(Vector2Int b) { return *this = *this - b; }
    /// Exact equality.
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;

private:
    // The component both indexers answer.
    template <class Self> static constexpr auto At(Self& self, int index) -> decltype((self.x))
    {
        return Detail::ComponentAt<&Vector2Int::x, &Vector2Int::y>(
            self, index, [index] { return "Invalid Vector2Int index addressed: " + std::to_string(index) + "!"; });
    }

    // Short names for the wrapping arithmetic the operators use.
    static constexpr int32_t Add(int32_t a, int32_t b) { return WrappingAdd(a, b); }
    static constexpr int32_t Sub(int32_t a, int32_t b) { return WrappingSub(a, b); }
    static constexpr int32_t Mul(int32_t a, int32_t b) { return WrappingMul(a, b); }
};

} // namespace Engine
