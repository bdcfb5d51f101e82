#pragma once

// Arithmetic on the numeric observables. Each operator reads Value, writes the result back through Value (so the
// observable's change rule applies) and returns the observable itself: `o + 5` changes o.

#include <concepts>
#include <limits>
#include <type_traits>

#include "data/observables/basetypes/PropertyObservables.h"
#include "data/observables/basetypes/StoredObservables.h"
#include "platform/text/IntegerMath.h"

namespace Vesk::DataStructures::Observables::BaseTypes
{

/// The observables that have arithmetic operators (every numeric one; the bool ones have none).
template <class O>
concept NumericObservable =
    std::same_as<O, OInt> || std::same_as<O, OLong> || std::same_as<O, OFloat> || std::same_as<O, ODouble> ||
    std::same_as<O, OPInt> || std::same_as<O, OPLong> || std::same_as<O, OPFloat> || std::same_as<O, OPDouble>;

/// A right operand that converts to the observable's value type.
template <class B, class O>
concept OperandOf = NumericObservable<O> && std::convertible_to<B, typename O::ValueType>;

namespace Arithmetic
{
// Integers wrap in two's complement; floats follow IEEE.
template <class V> V Add(V a, V b)
{
    if constexpr (std::is_integral_v<V>)
        return Engine::WrappingAdd(a, b);
    else
        return a + b;
}
template <class V> V Subtract(V a, V b)
{
    if constexpr (std::is_integral_v<V>)
        return Engine::WrappingSub(a, b);
    else
        return a - b;
}
template <class V> V Multiply(V a, V b)
{
    if constexpr (std::is_integral_v<V>)
        return Engine::WrappingMul(a, b);
    else
        return a * b;
}
// Integer division truncates toward zero; a divisor of 0 gives 0 and the smallest value divided by -1 wraps to
// itself, so no division can trap.
template <class V> V Divide(V a, V b)
{
    if constexpr (std::is_integral_v<V>)
    {
        if (b == 0)
            return 0;
        if (b == -1)
            return Engine::WrappingNeg(a);
        return a / b;
    }
    else
        return a / b;
}
} // namespace Arithmetic

/// Value + 1.
template <NumericObservable O> O& operator++(O& observable)
{
    using V = typename O::ValueType;
    observable.SetValue(Arithmetic::Add<V>(observable.Value(), V{1}));
    return observable;
}
/// Value - 1.
template <NumericObservable O> O& operator--(O& observable)
{
    using V = typename O::ValueType;
    observable.SetValue(Arithmetic::Subtract<V>(observable.Value(), V{1}));
    return observable;
}
/// Value + b, written to the observable.
template <NumericObservable O, OperandOf<O> B> O& operator+(O& observable, B b)
{
    using V = typename O::ValueType;
    observable.SetValue(Arithmetic::Add<V>(observable.Value(), static_cast<V>(b)));
    return observable;
}
/// Value - b, written to the observable.
template <NumericObservable O, OperandOf<O> B> O& operator-(O& observable, B b)
{
    using V = typename O::ValueType;
    observable.SetValue(Arithmetic::Subtract<V>(observable.Value(), static_cast<V>(b)));
    return observable;
}
/// Value × b, written to the observable.
template <NumericObservable O, OperandOf<O> B> O& operator*(O& observable, B b)
{
    using V = typename O::ValueType;
    observable.SetValue(Arithmetic::Multiply<V>(observable.Value(), static_cast<V>(b)));
    return observable;
}
/// Value ÷ b, written to the observable.
template <NumericObservable O, OperandOf<O> B> O& operator/(O& observable, B b)
{
    using V = typename O::ValueType;
    observable.SetValue(Arithmetic::Divide<V>(observable.Value(), static_cast<V>(b)));
    return observable;
}

/// The compound spellings of the same operators.
template <NumericObservable O, OperandOf<O> B> O& operator+=(O& observable, B b) { return observable + b; }
template <NumericObservable O, OperandOf<O> B> O& operator-=(O& observable, B b) { return observable - b; }
template <NumericObservable O, OperandOf<O> B> O& operator*=(O& observable, B b) { return observable * b; }
template <NumericObservable O, OperandOf<O> B> O& operator/=(O& observable, B b) { return observable / b; }

} // namespace Vesk::DataStructures::Observables::BaseTypes
