#pragma once

#include "utils/arithmetic/IOperatorBundle.h"

namespace Vesk::Utils::NumericUtils
{

/// The operator bundle of int: wrapping 32-bit arithmetic, products with float and double factors rounded to
/// int (OverflowException beyond the int range). Stateless.
class IntOperatorBundle final : public IOperatorBundle<int32_t>
{
public:
    using IOperatorBundle<int32_t>::Multiply;
    using IOperatorBundle<int32_t>::Min;
    using IOperatorBundle<int32_t>::Max;

    /// 0.
    int32_t Zero() const override;
    /// 1.
    int32_t One() const override;
    /// a + b.
    int32_t Add(int32_t a, int32_t b) const override;
    /// a - b.
    int32_t Subtract(int32_t a, int32_t b) const override;
    /// a * b.
    int32_t Multiply(int32_t a, int32_t b) const override;
    /// a * b rounded by the mode.
    int32_t Multiply(int32_t a, double b, RoundingMode roundingMode) const override;
    /// a * b rounded by the mode.
    int32_t Multiply(int32_t a, float b, RoundingMode roundingMode) const override;
    /// a * b (wrapping; the mode is not needed).
    int32_t Multiply(int32_t a, int32_t b, RoundingMode roundingMode) const override;
    /// a * b with a double factor.
    int32_t Multiply(int32_t a, FactorSlot<int32_t, double> b) const override;
    /// a * b with a float factor.
    int32_t Multiply(int32_t a, FactorSlot<int32_t, float> b) const override;
    /// Stand-in of the int-factor slot, which Multiply(int, int) serves; never chosen by a call.
    int32_t Multiply(int32_t a, FactorSlot<int32_t, int32_t> b) const override;
    /// a / b truncated toward zero; 0 for b = 0.
    int32_t Divide(int32_t a, int32_t b) const override;
    /// The smaller value.
    int32_t Min(int32_t a, int32_t b) const override;
    /// The smallest element; 0 for an empty array.
    int32_t Min(std::span<const int32_t> values) const override;
    /// The larger value.
    int32_t Max(int32_t a, int32_t b) const override;
    /// The largest element; 0 for an empty array.
    int32_t Max(std::span<const int32_t> values) const override;
    /// The truncating remainder; a for b = 0, 0 for b = -1.
    int32_t Mod(int32_t a, int32_t b) const override;
    /// Rounded down after a trip through single precision (exact up to 2^24).
    int32_t Floor(int32_t a) const override;
    /// Rounded to nearest, halves to even after a trip through single precision (exact up to 2^24).
    int32_t Round(int32_t a) const override;
    /// Rounded up after a trip through single precision (exact up to 2^24).
    int32_t Ceil(int32_t a) const override;
    /// Whether the values are equal.
    bool Equals(int32_t a, int32_t b) const override;
    /// -1, 0 or 1.
    int32_t CompareTo(int32_t a, int32_t b) const override;
    /// val.
    int32_t FromInt(int32_t val) const override;
    /// val rounded half to even; OverflowException beyond the int range.
    int32_t FromDouble(double val) const override;
};

} // namespace Vesk::Utils::NumericUtils
