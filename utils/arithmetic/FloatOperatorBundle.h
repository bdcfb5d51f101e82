#pragma once

#include "utils/arithmetic/IOperatorBundle.h"

namespace Vesk::Utils::NumericUtils
{

/// The operator bundle of float. Stateless.
class FloatOperatorBundle final : public IOperatorBundle<float>
{
public:
    using IOperatorBundle<float>::Multiply;
    using IOperatorBundle<float>::Min;
    using IOperatorBundle<float>::Max;

    /// 0.
    float Zero() const override;
    /// 1.
    float One() const override;
    /// a + b.
    float Add(float a, float b) const override;
    /// a - b.
    float Subtract(float a, float b) const override;
    /// a * b.
    float Multiply(float a, float b) const override;
    /// a * b rounded to a whole number by the mode (kept as float, also beyond the int range).
    float Multiply(float a, double b, RoundingMode roundingMode) const override;
    /// a * b rounded to a whole number by the mode (kept as float, also beyond the int range).
    float Multiply(float a, float b, RoundingMode roundingMode) const override;
    /// a * b rounded to a whole number by the mode (kept as float, also beyond the int range).
    float Multiply(float a, int32_t b, RoundingMode roundingMode) const override;
    /// a * b with a double factor.
    float Multiply(float a, FactorSlot<float, double> b) const override;
    /// Stand-in of the float-factor slot, which Multiply(float, float) serves; never chosen by a call.
    float Multiply(float a, FactorSlot<float, float> b) const override;
    /// a * b with an int factor.
    float Multiply(float a, FactorSlot<float, int32_t> b) const override;
    /// a / b.
    float Divide(float a, float b) const override;
    /// The smaller value.
    float Min(float a, float b) const override;
    /// The smallest element; 0 for an empty array.
    float Min(std::span<const float> values) const override;
    /// The larger value.
    float Max(float a, float b) const override;
    /// The largest element; 0 for an empty array.
    float Max(std::span<const float> values) const override;
    /// The remainder of a / b with the sign of a.
    float Mod(float a, float b) const override;
    /// Rounded down.
    float Floor(float a) const override;
    /// Rounded to nearest, halves to even.
    float Round(float a) const override;
    /// Rounded up.
    float Ceil(float a) const override;
    /// |a - b| below the smallest positive float: equal finite values.
    bool Equals(float a, float b) const override;
    /// -1, 0 or 1, NaN ordered first.
    int32_t CompareTo(float a, float b) const override;
    /// val as float.
    float FromInt(int32_t val) const override;
    /// val as float.
    float FromDouble(double val) const override;
};

} // namespace Vesk::Utils::NumericUtils
