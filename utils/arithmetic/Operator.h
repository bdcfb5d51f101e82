#pragma once

// Arithmetic on a type parameter: `Operator<>::Add(a, b)` forwards to the operator bundle of the number type,
// which `Operator<T>::OperatorBundle()` chooses once per type (int, double, float).

#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "utils/arithmetic/DoubleOperatorBundle.h"
#include "utils/arithmetic/FloatOperatorBundle.h"
#include "utils/arithmetic/IOperatorBundle.h"
#include "utils/arithmetic/IntOperatorBundle.h"
#include "utils/math/MathHelper.h"

namespace Vesk::Utils::NumericUtils
{

/// `Operator<T>` holds the bundle of T; `Operator<>` holds the generic operations.
template <class T = void> class Operator
{
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, double> || std::is_same_v<T, float>,
                  "generic arithmetic exists for int, float and double only");

public:
    /// The bundle of T, chosen once: int, then double, then float.
    static const IOperatorBundle<T>& OperatorBundle()
    {
        if constexpr (std::is_same_v<T, int32_t>)
        {
            static const IntOperatorBundle bundle;
            return bundle;
        }
        else if constexpr (std::is_same_v<T, double>)
        {
            static const DoubleOperatorBundle bundle;
            return bundle;
        }
        else
        {
            static const FloatOperatorBundle bundle;
            return bundle;
        }
    }
};

/// The generic operations; each forwards to the bundle of its number type unchanged.
template <> class Operator<void>
{
public:
    /// The rounding modes of the rounded products.
    using RoundingMode = Helpers::MathHelper::RoundingMode;

    /// 0 as T.
    template <class T> static T Zero() { return Operator<T>::OperatorBundle().Zero(); }
    /// 1 as T.
    template <class T> static T One() { return Operator<T>::OperatorBundle().One(); }
    /// a + b.
    template <class T> static T Add(T a, T b) { return Operator<T>::OperatorBundle().Add(a, b); }
    /// a - b.
    template <class T> static T Subtract(T a, T b) { return Operator<T>::OperatorBundle().Subtract(a, b); }
    /// a * b (also the factor form whose factor type is T).
    template <class T> static T Multiply(T a, T b) { return Operator<T>::OperatorBundle().Multiply(a, b); }
    /// a * b with a double factor, converted back to T by the bundle.
    template <class T>
    requires(!std::is_same_v<T, double>)
    static T Multiply(T a, double b)
    {
        return Operator<T>::OperatorBundle().Multiply(a, b);
    }
    /// a * b with a float factor, converted back to T by the bundle.
    template <class T>
    requires(!std::is_same_v<T, float>)
    static T Multiply(T a, float b)
    {
        return Operator<T>::OperatorBundle().Multiply(a, b);
    }
    /// a * b with an int factor, converted back to T by the bundle.
    template <class T>
    requires(!std::is_same_v<T, int32_t>)
    static T Multiply(T a, int32_t b)
    {
        return Operator<T>::OperatorBundle().Multiply(a, b);
    }
    /// a * b rounded to a whole number by the mode.
    template <class T> static T Multiply(T a, double b, RoundingMode roundingMode)
    {
        return Operator<T>::OperatorBundle().Multiply(a, b, roundingMode);
    }
    /// a * b rounded to a whole number by the mode.
    template <class T> static T Multiply(T a, float b, RoundingMode roundingMode)
    {
        return Operator<T>::OperatorBundle().Multiply(a, b, roundingMode);
    }
    /// a * b rounded to a whole number by the mode.
    template <class T> static T Multiply(T a, int32_t b, RoundingMode roundingMode)
    {
        return Operator<T>::OperatorBundle().Multiply(a, b, roundingMode);
    }
    /// a / b.
    template <class T> static T Divide(T a, T b) { return Operator<T>::OperatorBundle().Divide(a, b); }
    /// The smaller value.
    template <class T> static T Min(T a, T b) { return Operator<T>::OperatorBundle().Min(a, b); }
    /// The smallest element; 0 for an empty array.
    template <class T> static T Min(std::span<const T> values) { return Operator<T>::OperatorBundle().Min(values); }
    /// The smallest element; 0 for an empty array.
    template <class T> static T Min(const std::vector<T>& values) { return Min(std::span<const T>(values)); }
    /// The larger value.
    template <class T> static T Max(T a, T b) { return Operator<T>::OperatorBundle().Max(a, b); }
    /// The largest element; 0 for an empty array.
    template <class T> static T Max(std::span<const T> values) { return Operator<T>::OperatorBundle().Max(values); }
    /// The largest element; 0 for an empty array.
    template <class T> static T Max(const std::vector<T>& values) { return Max(std::span<const T>(values)); }
    /// The remainder of a / b.
    template <class T> static T Mod(T a, T b) { return Operator<T>::OperatorBundle().Mod(a, b); }
    /// a rounded to the nearest whole number (halves to even).
    template <class T> static T Round(T a) { return Operator<T>::OperatorBundle().Round(a); }
    /// a rounded down.
    template <class T> static T Floor(T a) { return Operator<T>::OperatorBundle().Floor(a); }
    /// a rounded up.
    template <class T> static T Ceil(T a) { return Operator<T>::OperatorBundle().Ceil(a); }
    /// Whether the bundle deems the values equal.
    template <class T> static bool Equals(T a, T b) { return Operator<T>::OperatorBundle().Equals(a, b); }
    /// Negative, 0 or positive as a is below, equal to or above b.
    template <class T> static int32_t CompareTo(T a, T b) { return Operator<T>::OperatorBundle().CompareTo(a, b); }
    /// The T for val.
    template <class T> static T FromDouble(double val) { return Operator<T>::OperatorBundle().FromDouble(val); }
    /// The T for val, through FromDouble (the same value a direct conversion gives).
    template <class T> static T FromInt(int32_t val) { return FromDouble<T>(static_cast<double>(val)); }
};

} // namespace Vesk::Utils::NumericUtils
