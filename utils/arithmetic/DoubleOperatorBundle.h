#pragma once

#include "utils/arithmetic/IOperatorBundle.h"

namespace Vesk::Utils::NumericUtils
{

/// The operator bundle of double. Stateless.
class DoubleOperatorBundle final : public IOperatorBundle<double>
{
public:
    using IOperatorBundle<double>::Multiply;
    using IOperatorBundle<double>::Min;
    using IOperatorBundle<double>::Max;

    /// 0.
    double Zero() const override;
    /// 1.
    double One() const override;
    /// a + b.
    double Add(double a, double b) const override;
    /// a - b.
    double Subtract(double a, double b) const override;
    /// a * b.
    double Multiply(double a, double b) const override;
    /// a * b rounded to a whole number by the mode (kept as double, also beyond the int range).
    double Multiply(double a, double b, RoundingMode roundingMode) const override;
    /// a * b rounded to a whole number by the mode (kept as double, also beyond the int range).
    double Multiply(double a, float b, RoundingMode roundingMode) const override;
    /// a * b rounded to a whole number by the mode (kept as double, also beyond the int range).
    double Multiply(double a, int32_t b, RoundingMode roundingMode) const override;
    /// Stand-in of the double-factor slot, which Multiply(double, double) serves; never chosen by a call.
    double Multiply(double a, FactorSlot<double, double> b) const override;
    /// a * b with a float factor.
    double Multiply(double a, FactorSlot<double, float> b) const override;
    /// a * b with an int factor.
    double Multiply(double a, FactorSlot<double, int32_t> b) const override;
    /// a / b.
    double Divide(double a, double b) const override;
    /// The smaller value.
    double Min(double a, double b) const override;
    /// The smallest element; 0 for an empty array.
    double Min(std::span<const double> values) const override;
    /// The larger value.
    double Max(double a, double b) const override;
    /// The largest element; 0 for an empty array.
    double Max(std::span<const double> values) const override;
    /// The remainder of a / b with the sign of a.
    double Mod(double a, double b) const override;
    /// Rounded down.
    double Floor(double a) const override;
    /// Rounded to nearest, halves to even.
    double Round(double a) const override;
    /// Rounded up.
    double Ceil(double a) const override;
    /// |a - b| below the smallest positive double: equal finite values.
    bool Equals(double a, double b) const override;
    /// -1, 0 or 1, NaN ordered first.
    int32_t CompareTo(double a, double b) const override;
    /// val as double.
    double FromInt(int32_t val) const override;
    /// val as double.
    double FromDouble(double val) const override;
};

} // namespace Vesk::Utils::NumericUtils
