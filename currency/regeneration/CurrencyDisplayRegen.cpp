/*
 * Builds the amount/cap text for the label and the two parameters of the localized text, and keeps
 * the timer view on the currency's refill timer. The cap is read from the definition at each call,
 * so a changed cap appears with the next text update.
 */
#include "currency/regeneration/CurrencyDisplayRegen.h"

#include "currency/regeneration/CurrencyDefinitionRegenInt.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "presentation/localization/LocalizeStringEventExtensions.h"
#include "progression/timers/SimpleTimerView.h"

namespace Vesk::CurrencySystem
{

void CurrencyDisplayRegen::SetValueText(const std::string& text)
{
    const auto regenDefinition = std::dynamic_pointer_cast<CurrencyDefinitionRegenInt>(CurrencyDefinition());
    // The amount is dereferenced below, so a missing one takes the plain path too.
    if (!Engine::IsAlive(regenDefinition) || !m_CurrentAmount)
    {
        CurrencyDisplay::SetValueText(text);
        return;
    }
    const std::string valueText =
        FormattedPrefix() + m_CurrentAmount->GetFormattedValue(m_UseThousandsSeparator) + FormattedSuffix();
    const std::string totalText = FormattedPrefix() + std::to_string(regenDefinition->RegenMax()) + FormattedSuffix();
    SetLabelText(m_ValueText, valueText + "/" + totalText);
    if (const Engine::Ptr<Timer::SimpleTimerView> timerView = TimerView())
    {
        // Pointing it at the timer it follows already would only attach it again.
        if (timerView->TimerID() != regenDefinition->RegenTimerID())
            timerView->SetTimerID(regenDefinition->RegenTimerID());
    }
    SetValueAndTotalParameters(valueText, totalText);
}

Engine::Ptr<Timer::SimpleTimerView> CurrencyDisplayRegen::TimerView() const
{
    // The display does not own the view: one that is gone or no longer alive counts as none.
    Engine::Ptr<Timer::SimpleTimerView> timerView = m_TimerView.lock();
    return Engine::IsAlive(timerView) ? timerView : nullptr;
}

} // namespace Vesk::CurrencySystem
