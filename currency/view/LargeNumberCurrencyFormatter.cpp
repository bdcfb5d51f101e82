/*
 * Formats currency amounts by passing their numeric value to a formatter asset referenced from the
 * loaded fields. The two classes differ in how they fail: LargeNumberCurrencyFormatter throws on
 * an unsupported amount and falls back to the amount's own text without an asset, while
 * CurrencyNumberFormatterDefinition logs an error and returns empty text in both cases.
 */
#include "currency/view/LargeNumberCurrencyFormatter.h"

#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::CurrencySystem
{

std::string LargeNumberCurrencyFormatter::FormatValue(const ICurrencyAmount<>* amount) const
{
    const auto* whole = dynamic_cast<const ICurrencyAmount<int32_t>*>(amount);
    const auto* fractional = dynamic_cast<const ICurrencyAmount<double>*>(amount);
    // A null amount fails both casts and throws here too, as does a float amount, so amount is
    // safe to dereference below.
    if (whole == nullptr && fractional == nullptr)
        throw Engine::NotSupportedException("Unsupported ICurrencyAmount");
    if (!m_LargeNumberFormatterDefinition)
    {
        VDEBUG_LOG_ERROR("[LargeNumberCurrencyFormatter](" + Name() + ") Large number formatter not assigned!");
        return amount->GetFormattedValue(true);
    }
    // With m_AlwaysUseDouble set, a whole 1500 is passed on as 1500.0 and takes the same overload
    // as fractional amounts.
    if (whole != nullptr)
        return m_AlwaysUseDouble ? m_LargeNumberFormatterDefinition->FormatValue(static_cast<double>(whole->Value()))
                                 : m_LargeNumberFormatterDefinition->FormatValue(whole->Value());
    return m_LargeNumberFormatterDefinition->FormatValue(fractional->Value());
}

void LargeNumberCurrencyFormatter::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_LargeNumberFormatterDefinition", m_LargeNumberFormatterDefinition);
    context.Read(fields, "_AlwaysUseDouble", m_AlwaysUseDouble);
}

std::string CurrencyNumberFormatterDefinition::FormatValue(const ICurrencyAmount<>* amount) const
{
    if (!m_NumberFormatter)
    {
        VDEBUG_LOG_ERROR("Number formatter not assigned! (" + Name() + ")");
        return {};
    }
    std::string text;
    // The generic lambda receives the value in its own type, int32_t, float or double; a null
    // amount matches none of them.
    if (!VisitValue(amount, [this, &text](auto value) { text = m_NumberFormatter->FormatValue(value); }))
        return Unsupported(amount);
    return text;
}

void CurrencyNumberFormatterDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_NumberFormatter", m_NumberFormatter);
}

} // namespace Vesk::CurrencySystem
