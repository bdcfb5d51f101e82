/*
 * Shows an amount of a currency as text, on a plain label and through a localized string. The
 * current amount is the central state: the currency is read from it, and the text is formatted
 * from it. Each accepted amount passes through UpdateText and UpdateVisual, and only then are
 * listeners told.
 */
#include "currency/displays/CurrencyDisplay.h"

#include "currency/model/ACurrencyDefinition.h"
#include "currency/model/ACurrencyPocket.h"
#include "currency/view/ABaseCurrencyFormatter.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/ui/Text.h"
#include "presentation/localization/LocalizeStringEventExtensions.h"

namespace Vesk::CurrencySystem::View
{

// Starting with an int amount means there is an object to format before anything has been set.
CurrencyDisplay::CurrencyDisplay() : m_CurrentAmount(Engine::MakeObject<CurrencyAmountInt>()) {}

Engine::Ptr<ABaseCurrencyDefinition> CurrencyDisplay::CurrencyDefinition() const
{
    return m_CurrentAmount ? m_CurrentAmount->CurrencyDefinition() : nullptr;
}

void CurrencyDisplay::SetCurrencyDefinition(const Engine::Ptr<ABaseCurrencyDefinition>& definition)
{
    // A missing or destroyed currency is ignored, so the previous amount and skin stay.
    if (!Engine::IsAlive(definition))
        return;
    // The currency is stored by way of an empty amount of it, so the amount shown before is
    // dropped, and no amount change event is raised.
    m_CurrentAmount = definition->GetEmptyCurrencyAmount();
    UpdateText();
    UpdateVisual();
}

void CurrencyDisplay::SetAmount(const AmountPtr& amount)
{
    if (!amount)
        return;
    // The old amount is kept aside so the event can pass both; by then the display already shows
    // the new one.
    AmountPtr previous = std::move(m_CurrentAmount);
    m_CurrentAmount = amount;
    UpdateText();
    UpdateVisual();
    _onCurrencyAmountChange.Dispatch(previous, amount);
}

void CurrencyDisplay::SetAmount(const Engine::Ptr<ACurrencyPocket<void>>& pocket)
{
    // Takes the pocket's display amount, not its real one.
    if (pocket)
        SetAmount(pocket->DisplayCurrencyAmount());
}

void CurrencyDisplay::UpdateText() { SetValueText(FormatValue(m_CurrentAmount)); }

void CurrencyDisplay::SetValueText(const std::string& text)
{
    const std::string fullText = FormattedPrefix() + text + FormattedSuffix();
    SetLabelText(m_ValueText, fullText);
    // The localized string receives the same text as the label, prefix and suffix included.
    if (const Engine::Ptr<Engine::LocalizeStringEvent> localized = LocalizedValueText())
        Localization::LocalizeStringEventExtensions::SetParameterValue<std::string>(*localized, VALUE_PARAMETER,
                                                                                    fullText, true);
}

// Passes both texts on as given, without the prefix and suffix, and does not touch the plain
// label.
void CurrencyDisplay::SetValueAndTotalParameters(const std::string& valueText, const std::string& totalText) const
{
    const Engine::Ptr<Engine::LocalizeStringEvent> localized = LocalizedValueText();
    if (!localized)
        return;
    using Localization::LocalizeStringEventExtensions::SetParameterValue;
    SetParameterValue<std::string>(*localized, VALUE_PARAMETER, valueText, false);
    SetParameterValue<std::string>(*localized, TOTAL_VALUE_PARAMETER, totalText, true);
}

std::string CurrencyDisplay::FormatValue(const AmountPtr& amount) const
{
    // A formatter takes over completely: it is called even with a null amount, and the thousands
    // separator setting counts only without one.
    if (m_CurrencyFormatter)
        return m_CurrencyFormatter->FormatValue(amount.get());
    return amount ? amount->GetFormattedValue(m_UseThousandsSeparator) : std::string();
}

void CurrencyDisplay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABaseCurrencyDisplay::ReadFields(fields, context);
    context.Read(fields, "_Prefix", m_Prefix);
    context.Read(fields, "_Suffix", m_Suffix);
    context.Read(fields, "_UseThousandsSeparator", m_UseThousandsSeparator);
    context.ReadReference(fields, "_CurrencyFormatter", m_CurrencyFormatter);
}

Engine::Ptr<Engine::LocalizeStringEvent> CurrencyDisplay::LocalizedValueText() const
{
    Engine::Ptr<Engine::LocalizeStringEvent> localized = m_LocalizedValueText.lock();
    return Engine::IsAlive(localized) ? localized : nullptr;
}

} // namespace Vesk::CurrencySystem::View
