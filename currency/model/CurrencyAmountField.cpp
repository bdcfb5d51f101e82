/*
 * Converts between amount objects and an editor-set pair of currency and double. The number type
 * is not stored: each query casts m_Currency to the int or double definition, so the answers
 * follow whichever currency is set. m_Amount stays unrounded, and rounding to an int happens when
 * a value is taken out.
 */
#include "currency/model/CurrencyAmountField.h"

#include <cmath>

#include "currency/model/ACurrencyDefinition.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::CurrencySystem
{

CurrencyAmountField::CurrencyAmountField(const ICurrencyAmount<>* amount)
{
    // A null amount fails both casts, so the field keeps no currency and 0.
    if (const auto* whole = dynamic_cast<const ICurrencyAmount<int32_t>*>(amount))
    {
        m_Currency = whole->CurrencyDefinition();
        m_Amount = whole->Value();
    }
    else if (const auto* fractional = dynamic_cast<const ICurrencyAmount<double>*>(amount))
    {
        m_Currency = fractional->CurrencyDefinition();
        m_Amount = fractional->Value();
    }
}

void CurrencyAmountField::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Currency", m_Currency);
    context.Read(fields, "_Amount", m_Amount);
}

bool CurrencyAmountField::IsIntAmount() const
{
    return m_Currency && std::dynamic_pointer_cast<ACurrencyDefinition<int32_t>>(m_Currency) != nullptr;
}

bool CurrencyAmountField::IsDoubleAmount() const
{
    // A currency of neither number type answers false here and in IsIntAmount.
    return !m_Currency || std::dynamic_pointer_cast<ACurrencyDefinition<double>>(m_Currency) != nullptr;
}

// Rounded in the currency's favour of neither side: to nearest, halves to even, saturated at the int range.
int32_t CurrencyAmountField::IntAmount() const { return CurrencyArithmetic::SaturateWhole(std::nearbyint(m_Amount)); }

double CurrencyAmountField::Amount() const { return IsIntAmount() ? IntAmount() : m_Amount; }

Engine::Ptr<ICurrencyAmount<>> CurrencyAmountField::ToCurrencyAmount(double multiplier) const
{
    if (!m_Currency)
        return nullptr;
    // The unrounded amount is multiplied and the product rounded once: 2.5 with multiplier 2 gives
    // 5, where rounding first would give 4.
    if (IsIntAmount())
        return CurrencyAmount<>::CreateNew<int32_t>(
            m_Currency, CurrencyArithmetic::SaturateWhole(std::nearbyint(m_Amount * multiplier)));
    if (std::dynamic_pointer_cast<ACurrencyDefinition<double>>(m_Currency))
        return CurrencyAmount<>::CreateNew<double>(m_Currency, m_Amount * multiplier);
    return nullptr;
}

} // namespace Vesk::CurrencySystem
