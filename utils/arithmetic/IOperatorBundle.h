#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

#include "utils/math/MathHelper.h"

namespace Vesk::Utils::NumericUtils
{

/// Stands in the factor slot whose factor type equals T: Multiply(T, T) serves that slot, so this one is never
/// chosen by a call with a real factor.
template <class F> struct SameTypeFactor
{
};

/// The factor type of a Multiply slot: F, or SameTypeFactor<F> when F is T itself.
template <class T, class F> using FactorSlot = std::conditional_t<std::is_same_v<T, F>, SameTypeFactor<F>, F>;

/// Arithmetic on a number type T (int, float or double) for generic code that does not know T.
template <class T> class IOperatorBundle
{
public:
    using RoundingMode = Helpers::MathHelper::RoundingMode;

    virtual ~IOperatorBundle() = default;

    /// 0.
    virtual T Zero() const = 0;
    /// 1.
    virtual T One() const = 0;
    /// a + b.
    virtual T Add(T a, T b) const = 0;
    /// a - b.
    virtual T Subtract(T a, T b) const = 0;
    /// a * b (also the factor form whose factor type is T).
    virtual T Multiply(T a, T b) const = 0;
    /// a * b rounded by the mode.
    virtual T Multiply(T a, double b, RoundingMode roundingMode) const = 0;
    /// a * b rounded by the mode.
    virtual T Multiply(T a, float b, RoundingMode roundingMode) const = 0;
    /// a * b rounded by the mode.
    virtual T Multiply(T a, int32_t b, RoundingMode roundingMode) const = 0;
    /// a * b with a double factor.
    virtual T Multiply(T a, FactorSlot<T, double> b) const = 0;
    /// a * b with a float factor.
    virtual T Multiply(T a, FactorSlot<T, float> b) const = 0;
    /// a * b with an int factor.
    virtual T Multiply(T a, FactorSlot<T, int32_t> b) const = 0;
    /// a / b.
    virtual T Divide(T a, T b) const = 0;
    /// The smaller value.
    virtual T Min(T a, T b) const = 0;
    /// The smallest element; 0 for an empty array.
    virtual T Min(std::span<const T> values) const = 0;
    /// The larger value.
    virtual T Max(T a, T b) const = 0;
    /// The largest element; 0 for an empty array.
    virtual T Max(std::span<const T> values) const = 0;
    /// The remainder of a / b with the sign of a.
    virtual T Mod(T a, T b) const = 0;
    /// Rounded down.
    virtual T Floor(T a) const = 0;
    /// Rounded to nearest, halves to even.
    virtual T Round(T a) const = 0;
    /// Rounded up.
    virtual T Ceil(T a) const = 0;
    /// Whether the values are equal.
    virtual bool Equals(T a, T b) const = 0;
    /// -1, 0 or 1 as a sorts before, with or after b.
    virtual int32_t CompareTo(T a, T b) const = 0;
    /// val as T.
    virtual T FromInt(int32_t val) const = 0;
    /// val as T.
    virtual T FromDouble(double val) const = 0;
};

} // namespace Vesk::Utils::NumericUtils
