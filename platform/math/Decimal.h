#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{

/// How a value exactly halfway between two results is rounded.
enum class MidpointRounding
{
    /// To the even neighbour ("banker's rounding"): 2.5 -> 2, 3.5 -> 4.
    ToEven,
    /// Away from zero: 2.5 -> 3, -2.5 -> -3.
    AwayFromZero,
};

/// An exact decimal number as stores quote prices: a whole number of units of 10^-Scale, so "4.99" is 499 units at
/// scale 2 and reads back as "4.99". Values of different scales compare by value.
class Decimal
{
public:
    /// The most decimal places a value keeps.
    static constexpr int MAX_SCALE = 18;

    Decimal() = default;
    /// `units` of 10^-scale; the scale is clamped to 0..MAX_SCALE.
    Decimal(int64_t units, int scale);

    /// Reads an invariant decimal text ("-12", "4.99", "0.5"): an optional sign, digits, an optional point and at
    /// most MAX_SCALE places. False, with zero, for anything else or a value beyond 64-bit units.
    static bool TryParse(std::string_view text, Decimal& out);

    int64_t Units() const { return _units; }
    int Scale() const { return _scale; }
    /// The nearest double.
    double ToDouble() const;
    /// Invariant text with exactly Scale places ("4.99", "10", "-0.50").
    std::string ToString() const;

    bool operator==(const Decimal& other) const { return Compare(other) == 0; }
    std::strong_ordering operator<=>(const Decimal& other) const { return Compare(other) <=> 0; }

    Decimal operator-(const Decimal& other) const;
    Decimal operator*(const Decimal& other) const;
    /// As many places as needed (up to MAX_SCALE, the last rounded to even); DivideByZeroException for zero.
    Decimal operator/(const Decimal& other) const;

    /// `value` with at most `decimals` places (0..MAX_SCALE), the dropped places rounded by `mode`.
    static Decimal Round(const Decimal& value, int decimals, MidpointRounding mode = MidpointRounding::ToEven);

private:
    int Compare(const Decimal& other) const;

    int64_t _units = 0;
    int _scale = 0;
};

} // namespace Engine
