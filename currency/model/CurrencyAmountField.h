#pragma once

#include <cstdint>

#include "currency/model/CurrencyAmount.h"
#include "platform/json/JsonFwd.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::CurrencySystem
{

/// The editor-set form of a price or a grant: a currency ("_Currency", may be none) and an amount ("_Amount",
/// double).
class CurrencyAmountField
{
public:
    CurrencyAmountField() = default;
    CurrencyAmountField(Engine::Ptr<ABaseCurrencyDefinition> currency, double amount)
        : m_Currency(std::move(currency)), m_Amount(amount)
    {
    }
    /// An int or double amount's currency and value; anything else gives no currency and 0.
    explicit CurrencyAmountField(const ICurrencyAmount<>* amount);

    const Engine::Ptr<ABaseCurrencyDefinition>& Currency() const { return m_Currency; }
    /// The currency is set and whole-numbered.
    bool IsIntAmount() const;
    /// The currency is not set, or fractional.
    bool IsDoubleAmount() const;
    /// _Amount to nearest, halves to even.
    int32_t IntAmount() const;
    double DoubleAmount() const { return m_Amount; }
    /// IntAmount for a whole-number currency, else _Amount.
    double Amount() const;
    /// Stores the amount unrounded.
    void SetAmount(double amount) { m_Amount = amount; }
    /// Reads "_Currency" (reference) and "_Amount" into this field; absent keys keep their values. The field must
    /// live as long as the asset read: the database empties the currency when the referenced asset fails to load.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

    /// None without a currency; an int amount of _Amount × multiplier (nearest even) or a double one.
    Engine::Ptr<ICurrencyAmount<>> ToCurrencyAmount(double multiplier = 1.0) const;
    /// Amount × multiplier made a T by Operator<T>::FromDouble.
    template <class T> Engine::Ptr<CurrencyAmount<T>> ToCurrencyAmount(double multiplier = 1.0) const
    {
        const double product = Amount() * multiplier;
        if constexpr (std::is_same_v<T, int32_t>)
            return CurrencyAmount<>::CreateNew<T>(m_Currency,
                                                  CurrencyArithmetic::SaturateWhole(std::nearbyint(product)));
        else
            return CurrencyAmount<>::CreateNew<T>(m_Currency,
                                                  Vesk::Utils::NumericUtils::Operator<>::FromDouble<T>(product));
    }

private:
    Engine::Ptr<ABaseCurrencyDefinition> m_Currency;
    double m_Amount = 0.0;
};

} // namespace Vesk::CurrencySystem
