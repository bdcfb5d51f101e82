/*
 * Writes a modifier's value into a text view, through the number formatter if one was set by
 * SetViews.
 */
#include "gameplay/modifiers/ModifierValueDisplay.h"

#include <string>

#include "platform/ui/Text.h"
#include "progression/modifiers/AFloatModifier.h"
#include "progression/modifiers/AIntModifier.h"
#include "utils/formatting/ABaseNumberFormatterDefinition.h"

namespace Cogfront
{

void ModifierValueDisplay::SetViews(
    Engine::Ptr<Engine::Text> modifierValue,
    Engine::Ptr<Vesk::Utils::NumberFormatting::ABaseNumberFormatterDefinition> formatter)
{
    m_ModifierValue = std::move(modifierValue);
    m_Formatter = std::move(formatter);
}

void ModifierValueDisplay::SetValue(const Vesk::Modifiers::IModifier& modifier)
{
    // Without a live text view the call does nothing, so SetValue may come before SetViews.
    if (!Engine::IsAlive(m_ModifierValue))
        return;
    if (m_Formatter == nullptr)
    {
        m_ModifierValue->SetText(modifier.GetStringValue());
        return;
    }
    std::string text;
    // The modifier interface is not tied to a number type, so the casts pick the typed value; if
    // both fail, the text is cleared.
    if (const auto* floatModifier = dynamic_cast<const Vesk::Modifiers::AFloatModifier<>*>(&modifier))
        text = m_Formatter->FormatValue(floatModifier->Value());
    else if (const auto* intModifier = dynamic_cast<const Vesk::Modifiers::AIntModifier<>*>(&modifier))
        text = m_Formatter->FormatValue(intModifier->Value());
    m_ModifierValue->SetText(text);
}

} // namespace Cogfront
