/*
 * Represents an amount of money as a value plus a pointer to its currency, with arithmetic,
 * comparison and conversion. Arithmetic and copying leave the amount as it is and return a new one
 * through New, which leads to the factory in CurrencyAmount<void>; SetValue is the one method that
 * changes an amount in place. Typed methods work on one number type, and the untyped ones first
 * find the concrete type by dynamic_cast. Adding or subtracting a mismatched currency logs an
 * error and returns an unchanged copy, so callers get no exception for it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "core/logging/Debug.h"
#include "currency/model/ABaseCurrencyDefinition.h"
#include "currency/model/CurrencyArithmetic.h"
#include "currency/model/CurrencyUtilityBundles.h"
#include "currency/model/ICurrencyAmount.h"
#include "data/serialization/JsonDescriptionFwd.h"
#include "utils/arithmetic/Operator.h"
#include "utils/math/MathHelper.h"

namespace Vesk::CurrencySystem
{

template <class T> class ACurrencyDefinition;

namespace Detail
{
/// FromSaveIDAs<ACurrencyDefinition<T>>: the currency of that identifier when its number type is T.
template <class T> Engine::Ptr<ABaseCurrencyDefinition> DefinitionOfValueType(const std::string& uniqueID);
/// Two definitions are the same currency (engine-object comparison: two missing ones are equal).
bool SameCurrency(const Engine::Ptr<ABaseCurrencyDefinition>& a, const Engine::Ptr<ABaseCurrencyDefinition>& b);
} // namespace Detail

/// `CurrencyAmount<>` holds the creation of amounts; `CurrencyAmount<T>` is an amount of a currency whose number
/// type is T (int or double; float amounts exist only as this class and cannot be created).
template <class T = void> class CurrencyAmount;

// The full specialization for void lets CreateNew be called without naming the amount's number
// type on the class; T can be deduced from the value.
template <> class CurrencyAmount<void>
{
public:
    /// A new amount of T (GenericCurrencyUtility); NotImplementedException for float.
    template <class T>
    static Engine::Ptr<CurrencyAmount<T>> CreateNew(const Engine::Ptr<ABaseCurrencyDefinition>& definition, T value)
    {
        return Utils::GenericCurrencyUtility<>::CreateCurrencyAmount<T>(definition, value);
    }
};

template <class T> class CurrencyAmount : public Engine::Object, public ICurrencyAmount<T>
{
    // Any other number type, such as int64_t, stops the build here.
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, double> || std::is_same_v<T, float>,
                  "currency amounts exist for int, double and float");

public:
    using RoundingMode = Vesk::Utils::Helpers::MathHelper::RoundingMode;
    using Typed = Engine::Ptr<ICurrencyAmount<T>>;
    using Untyped = Engine::Ptr<ICurrencyAmount<>>;
    using ICurrencyAmount<T>::Add;
    using ICurrencyAmount<T>::Subtract;

    /// No currency, value 0.
    CurrencyAmount() = default;
    /// The currency and value.
    CurrencyAmount(Engine::Ptr<ABaseCurrencyDefinition> definition, T value)
        : m_Definition(std::move(definition)), m_Value(value)
    {
    }
    /// The currency of a unique identifier (none when it names no currency of this number type) and value.
    CurrencyAmount(const std::string& uniqueID, T value)
        : m_Definition(Detail::DefinitionOfValueType<T>(uniqueID)), m_Value(value)
    {
    }
    /// A copy of another amount's currency and value.
    explicit CurrencyAmount(const ICurrencyAmount<T>& other)
        : m_Definition(other.CurrencyDefinition()), m_Value(other.Value())
    {
    }

    T Value() const override { return m_Value; }
    void SetValue(T value) override { m_Value = value; }
    const Engine::Ptr<ABaseCurrencyDefinition>& CurrencyDefinition() const override { return m_Definition; }

    // A definition that is missing or has been destroyed gives "_undef", so the result is not
    // proof of a real currency.
    std::string GetID() const override { return Engine::IsAlive(m_Definition) ? m_Definition->UniqueID() : "_undef"; }
    bool IsDefined() const override { return m_Definition && m_Definition->UniqueID() != "_undefInt"; }
    std::string GetFormattedValue(bool useThousandsSeparator) const override
    {
        return Utils::GenericCurrencyUtility<>::FormatNumber<T>(m_Value, useThousandsSeparator);
    }
    // Compares with zero only, so a negative amount such as -5 is not free.
    bool IsFree() const override
    {
        using Vesk::Utils::NumericUtils::Operator;
        return Operator<>::Equals<T>(m_Value, Operator<>::Zero<T>());
    }

    // On a mismatch the result is a new amount with this one's value, so the caller cannot tell
    // the failure from the returned pointer. Two amounts that both lack a currency count as
    // matching.
    Typed Add(const ICurrencyAmount<T>& amount) const override
    {
        if (!Detail::SameCurrency(m_Definition, amount.CurrencyDefinition()))
            return Incompatible("Attempted to add incompatible currency!");
        return Add(amount.Value());
    }
    // Takes a bare number, so there is no currency to check; the sum keeps this amount's
    // definition.
    Typed Add(T addValue) const override { return New(CurrencyArithmetic::Add<T>(m_Value, addValue)); }
    Typed Subtract(const ICurrencyAmount<T>& amount) const override
    {
        if (!Detail::SameCurrency(m_Definition, amount.CurrencyDefinition()))
            return Incompatible("Attempted to subtract incompatible currency!");
        return Subtract(amount.Value());
    }
    Typed Subtract(T subtractValue) const override
    {
        return New(CurrencyArithmetic::Subtract<T>(m_Value, subtractValue));
    }
    Untyped Add(const ICurrencyAmount<>& amount) const override
    {
        // The other amount must be a CurrencyAmount of the same T as well as of the same currency.
        // An int amount of 5 plus a double amount of 2.5 logs the error and gives back a copy of
        // 5, with no conversion tried.
        const auto* typed = dynamic_cast<const CurrencyAmount<T>*>(&amount);
        if (typed == nullptr || !Detail::SameCurrency(m_Definition, amount.CurrencyDefinition()))
            return Incompatible("Attempted to add incompatible currency!");
        return Add(typed->Value());
    }
    Untyped Subtract(const ICurrencyAmount<>& amount) const override
    {
        // The same two tests as in the untyped Add, made before the value is read, because typed
        // is null for another number type.
        const auto* typed = dynamic_cast<const CurrencyAmount<T>*>(&amount);
        if (typed == nullptr || !Detail::SameCurrency(m_Definition, amount.CurrencyDefinition()))
            return Incompatible("Attempted to subtract incompatible currency!");
        return Subtract(typed->Value());
    }

    // The factor's type picks the CurrencyArithmetic overload, so int, float and double factors
    // are passed on without being converted here first.
    Typed MultiplyTyped(double multiplyBy) const override
    {
        return New(CurrencyArithmetic::Multiply(m_Value, multiplyBy));
    }
    Typed MultiplyTyped(float multiplyBy) const override
    {
        return New(CurrencyArithmetic::Multiply(m_Value, multiplyBy));
    }
    Typed MultiplyTyped(int32_t multiplyBy) const override
    {
        return New(CurrencyArithmetic::Multiply(m_Value, multiplyBy));
    }
    // With a rounding mode the caller decides how the product is rounded; the overloads above
    // leave that to CurrencyArithmetic.
    Typed MultiplyTyped(double multiplyBy, RoundingMode roundingMode) const override
    {
        return New(CurrencyArithmetic::Multiply(m_Value, multiplyBy, roundingMode));
    }
    Typed MultiplyTyped(float multiplyBy, RoundingMode roundingMode) const override
    {
        return New(CurrencyArithmetic::Multiply(m_Value, multiplyBy, roundingMode));
    }
    Typed MultiplyTyped(int32_t multiplyBy, RoundingMode roundingMode) const override
    {
        return New(CurrencyArithmetic::Multiply(m_Value, multiplyBy, roundingMode));
    }
    // The untyped versions forward to the typed ones, so a change to the arithmetic is needed in
    // one place only. The returned pointer converts to the untyped interface.
    Untyped Multiply(double multiplyBy) const override { return MultiplyTyped(multiplyBy); }
    Untyped Multiply(float multiplyBy) const override { return MultiplyTyped(multiplyBy); }
    Untyped Multiply(int32_t multiplyBy) const override { return MultiplyTyped(multiplyBy); }
    Untyped Multiply(double multiplyBy, RoundingMode roundingMode) const override
    {
        return MultiplyTyped(multiplyBy, roundingMode);
    }
    Untyped Multiply(float multiplyBy, RoundingMode roundingMode) const override
    {
        return MultiplyTyped(multiplyBy, roundingMode);
    }
    Untyped Multiply(int32_t multiplyBy, RoundingMode roundingMode) const override
    {
        return MultiplyTyped(multiplyBy, roundingMode);
    }

    Typed CopyTyped() const override { return New(m_Value); }
    // Keeps the currency and replaces the value; the number is taken as given, without a range
    // check here.
    Typed CopyWithValue(T newValue) const override { return New(newValue); }
    Untyped Copy() const override { return New(m_Value); }

    int32_t CompareTo(const ICurrencyAmount<>* amount) const override
    {
        // A null argument fails the cast just as another number type does, so both log and answer
        // -1. That answer alone therefore does not show that this amount is the smaller one.
        const auto* typed = dynamic_cast<const CurrencyAmount<T>*>(amount);
        if (typed == nullptr)
        {
            VDEBUG_LOG_ERROR("Attempted to compare incompatible currencies!");
            return -1;
        }
        return Vesk::Utils::NumericUtils::Operator<>::CompareTo<T>(m_Value, typed->m_Value);
    }
    /// 0 when either currency is missing or they differ; else the values compared.
    int32_t CompareTo(const CurrencyAmount<T>& other) const
    {
        // Here a missing currency matches nothing, not even another missing one, unlike in
        // SameCurrency. A result of 0 can thus mean equal values or currencies that do not match.
        if (!m_Definition || !other.m_Definition || m_Definition != other.m_Definition)
            return 0;
        return Vesk::Utils::NumericUtils::Operator<>::CompareTo<T>(m_Value, other.m_Value);
    }

    /// The saved form (int and double amounts): "_currencyDefinition" (written as its save ID) and "_value", the
    /// names of the authored form.
    static void DescribeJson(Serialization::JsonDescription<CurrencyAmount<T>>& json);

protected:
    int32_t GetValueAsInt() const override
    {
        // An int value is returned directly; double and float values go through ConvertToInt32,
        // which settles how the fraction is dealt with.
        if constexpr (std::is_same_v<T, int32_t>)
            return m_Value;
        else
            return Vesk::Utils::Helpers::MathHelper::ConvertToInt32(static_cast<double>(m_Value));
    }
    // Exact for all three types, since a double can hold every int32_t and float value.
    double GetValueAsDouble() const override { return static_cast<double>(m_Value); }

private:
    // The new amount shares this one's definition pointer. All arithmetic and copying ends here,
    // so whatever creation does for a number type, including refusing it, applies to them too.
    Engine::Ptr<CurrencyAmount<T>> New(T value) const { return CurrencyAmount<>::CreateNew<T>(m_Definition, value); }
    // Returns the concrete type so that the same helper serves both the typed and the untyped
    // callers.
    Engine::Ptr<CurrencyAmount<T>> Incompatible(const char* message) const
    {
        VDEBUG_LOG_ERROR(message);
        return New(m_Value);
    }

    // May be null, or point to a destroyed definition, so it is tested before use.
    Engine::Ptr<ABaseCurrencyDefinition> m_Definition;
    T m_Value{};
};

/// An amount of a whole-number currency.
class CurrencyAmountInt : public CurrencyAmount<int32_t>
{
public:
    using CurrencyAmount<int32_t>::CurrencyAmount;
};

/// An amount of a fractional currency.
class CurrencyAmountDouble : public CurrencyAmount<double>
{
public:
    using CurrencyAmount<double>::CurrencyAmount;
};

} // namespace Vesk::CurrencySystem
