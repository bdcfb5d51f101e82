#pragma once

// Rounding to whole numbers or decimal places: banker's ("to even") and halves away from zero.

namespace Engine
{

/// Largest magnitude that decimal-place rounding touches; above it a double has no fraction digits to round.
inline constexpr double ROUND_DIGITS_LIMIT = 1e16;

/// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4). NaN and infinities pass through.
double RoundToEven(double value);

/// Single-precision form of RoundToEven.
float RoundToEven(float value);

/// Rounds to `digits` decimal places (0 to 15), halves to even, by scaling with 10^digits as .NET does.
/// Throws ArgumentOutOfRangeException for other digit counts.
double RoundToEven(double value, int digits);

/// Nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3).
double RoundHalfAwayFromZero(double value);

/// Single-precision form of RoundHalfAwayFromZero.
float RoundHalfAwayFromZero(float value);

/// Rounds to `digits` decimal places (0 to 15), halves away from zero. Throws ArgumentOutOfRangeException otherwise.
double RoundHalfAwayFromZero(double value, int digits);

} // namespace Engine
