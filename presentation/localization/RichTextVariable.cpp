/*
 * Renders an inner variable to text, then feeds it through the modifiers, each taking the previous
 * one's output.
 */
#include "presentation/localization/RichTextVariable.h"

#include "platform/localization/SmartStringFormatter.h"
#include "presentation/localization/RichTextEscaping.h"

namespace Vesk::Localization::Bridge
{

Engine::VariableValue RichTextVariable::GetSourceValue() const
{
    std::string text;
    if (m_Variable != nullptr)
    {
        const auto value = m_Variable->GetSourceValue();
        // Escaping comes before the modifiers, so their own tags still work. Values of other types
        // are formatted without escaping.
        if (const auto* plain = std::get_if<std::string>(&value))
            text = RichTextEscaping::EscapeTags(*plain);
        else
            text = Engine::SmartStringFormatter::FormatValue(value, {});
    }
    for (const auto& modifier : m_Modifiers)
    {
        if (modifier != nullptr)
            text = modifier->Apply(text);
    }
    return Engine::VariableValue(std::move(text));
}

} // namespace Vesk::Localization::Bridge
