#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/object/Object.h"
#include "utils/math/MathHelper.h"

namespace Vesk::CurrencySystem
{

class ABaseCurrencyDefinition;

/// `ICurrencyAmount<>` is an amount of some currency whose number type the caller does not know;
/// `ICurrencyAmount<T>` adds the typed value and the typed operations. Amounts are immutable in use: every
/// operation answers a new amount.
template <class T = void> class ICurrencyAmount;

template <> class ICurrencyAmount<void>
{
public:
    using RoundingMode = Vesk::Utils::Helpers::MathHelper::RoundingMode;
    using Untyped = Engine::Ptr<ICurrencyAmount<>>;

    virtual ~ICurrencyAmount() = default;

    /// The currency (may be null).
    virtual const Engine::Ptr<ABaseCurrencyDefinition>& CurrencyDefinition() const = 0;
    /// The currency's UniqueID; "_undef" without a live currency.
    virtual std::string GetID() const = 0;
    /// A currency is set and is not the undefined placeholder ("_undefInt").
    virtual bool IsDefined() const = 0;
    /// The value's text (GenericCurrencyUtility::FormatNumber).
    virtual std::string GetFormattedValue(bool useThousandsSeparator) const = 0;
    /// The value equals zero.
    virtual bool IsFree() const = 0;
    /// The value converted to int (nearest, halves to even; OverflowException out of range) or double.
    template <class TResult> TResult GetValue() const
    {
        static_assert(std::is_same_v<TResult, int32_t> || std::is_same_v<TResult, double>,
                      "amounts convert to int or double");
        if constexpr (std::is_same_v<TResult, int32_t>)
            return GetValueAsInt();
        else
            return GetValueAsDouble();
    }

    /// The sum with an amount of the same currency and number type; otherwise logs "Attempted to add incompatible
    /// currency!" and answers a copy of this one.
    virtual Untyped Add(const ICurrencyAmount<>& amount) const = 0;
    /// The difference, as Add ("Attempted to subtract incompatible currency!").
    virtual Untyped Subtract(const ICurrencyAmount<>& amount) const = 0;
    /// The value times a factor (see the table of CurrencyAmount<T>).
    virtual Untyped Multiply(double multiplyBy) const = 0;
    virtual Untyped Multiply(float multiplyBy) const = 0;
    virtual Untyped Multiply(int32_t multiplyBy) const = 0;
    virtual Untyped Multiply(double multiplyBy, RoundingMode roundingMode) const = 0;
    virtual Untyped Multiply(float multiplyBy, RoundingMode roundingMode) const = 0;
    virtual Untyped Multiply(int32_t multiplyBy, RoundingMode roundingMode) const = 0;
    /// The same currency and value.
    virtual Untyped Copy() const = 0;
    /// The values compared (negative, 0, positive) when `amount` has the same number type; otherwise logs
    /// "Attempted to compare incompatible currencies!" and answers -1.
    virtual int32_t CompareTo(const ICurrencyAmount<>* amount) const = 0;

protected:
    virtual int32_t GetValueAsInt() const = 0;
    virtual double GetValueAsDouble() const = 0;
};

template <class T> class ICurrencyAmount : public ICurrencyAmount<>
{
public:
    using Typed = Engine::Ptr<ICurrencyAmount<T>>;
    using ICurrencyAmount<>::Add;
    using ICurrencyAmount<>::Subtract;

    /// The number.
    virtual T Value() const = 0;
    /// Sets the number.
    virtual void SetValue(T value) = 0;
    /// The sum with an amount of the same currency; otherwise the error log and a copy.
    virtual Typed Add(const ICurrencyAmount<T>& amount) const = 0;
    /// value + addValue, unchecked.
    virtual Typed Add(T addValue) const = 0;
    /// The difference with an amount of the same currency; otherwise the error log and a copy.
    virtual Typed Subtract(const ICurrencyAmount<T>& amount) const = 0;
    /// value - subtractValue, unchecked.
    virtual Typed Subtract(T subtractValue) const = 0;
    /// The typed products (the untyped Multiply forms answer the same amounts).
    virtual Typed MultiplyTyped(double multiplyBy) const = 0;
    virtual Typed MultiplyTyped(float multiplyBy) const = 0;
    virtual Typed MultiplyTyped(int32_t multiplyBy) const = 0;
    virtual Typed MultiplyTyped(double multiplyBy, RoundingMode roundingMode) const = 0;
    virtual Typed MultiplyTyped(float multiplyBy, RoundingMode roundingMode) const = 0;
    virtual Typed MultiplyTyped(int32_t multiplyBy, RoundingMode roundingMode) const = 0;
    /// The same currency and value, typed.
    virtual Typed CopyTyped() const = 0;
    /// The same currency with newValue.
    virtual Typed CopyWithValue(T newValue) const = 0;
};

} // namespace Vesk::CurrencySystem
