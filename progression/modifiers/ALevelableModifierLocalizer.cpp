/*
 * Builds the display text of a modifier's value at a level: the subclass supplies the value text,
 * which is then set into a localized format if one can be found.
 */
#include "progression/modifiers/ALevelableModifierLocalizer.h"

#include "core/globalmanager/AGame.h"
#include "platform/assets/AssetLoadContext.h"
#include "progression/modifiers/ILocalizedTextSource.h"

namespace Vesk::Modifiers
{

std::string ALevelableModifierLocalizer::GetLocalizedValue(ILevelableModifierTemplate* modifierTemplate, int32_t level)
{
    if (modifierTemplate == nullptr)
        return {};
    std::string value = GetValueText(*modifierTemplate, level);
    Engine::Ptr<ILocalizedTextSource> source;
    std::string format;
    // The order of these checks counts: the service lookup fills the source that the last check
    // calls.
    if (m_LocalizationKey.empty() || !Vesk::Core::GlobalManager::AGame::TryGetService(source) ||
        !source->TryGetLocalizedText(m_LocalizationKey, format))
        return value;
    static constexpr std::string_view PLACEHOLDER = "{0}";
    std::string text;
    size_t start = 0;
    for (size_t found = format.find(PLACEHOLDER); found != std::string::npos; found = format.find(PLACEHOLDER, start))
    {
        text.append(format, start, found - start).append(value);
        // The search goes on in the format, not in the output, so a "{0}" inside the value is not
        // expanded again. Format "+{0}%" with value "5" gives "+5%".
        start = found + PLACEHOLDER.size();
    }
    return text.append(format, start);
}

void ALevelableModifierLocalizer::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_LocalizationKey", m_LocalizationKey);
}

} // namespace Vesk::Modifiers
