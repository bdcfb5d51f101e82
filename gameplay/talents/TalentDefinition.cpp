/*
 * Turns a talent's level into modifiers and display text, and loads the talent from its asset
 * fields. The modifier template supplies the values: the methods pass it a level and wrap its
 * answer in a sequence, while the two localizers make text from template and level. ReadFields
 * fills these parts; a missing template yields no modifiers and a missing localizer an empty text.
 */
#include "gameplay/talents/TalentDefinition.h"

#include <vector>

#include "platform/assets/AssetLoadContext.h"
#include "platform/text/AsciiText.h"
#include "presentation/visualpresets/VisualPresetBundle.h"
#include "progression/modifiers/ILevelableModifierTemplate.h"
#include "progression/modifiers/IModifier.h"
#include "progression/modifiers/IncrementLevelableModifierLocalizer.h"
#include "progression/modifiers/TotalLevelableModifierLocalizer.h"

namespace Cogfront
{
namespace
{

// A localizer authored inline as its own fields; null clears it.
template <class T>
void ReadTalentLocalizer(const Engine::Json& fields, const char* key, Engine::Ptr<T>& out,
                         Engine::AssetLoadContext& context)
{
    context.ReadObject(fields, key, [&out, &context](const Engine::Json& object) {
        auto localizer = Engine::MakeObject<T>();
        // The fields are read before the move, so the old localizer stays in place until the new
        // one is filled.
        context.ReadFieldsOf(*localizer, object);
        out = std::move(localizer);
    });
}

} // namespace

Engine::Seq<Engine::Ptr<Vesk::Modifiers::IModifier>> TalentDefinition::GetCurrentModifiers() const
{
    return GetModifiersForLevel(_currentLevel);
}

Engine::Seq<Engine::Ptr<Vesk::Modifiers::IModifier>> TalentDefinition::GetModifiersForLevel(int32_t level) const
{
    std::vector<Engine::Ptr<Vesk::Modifiers::IModifier>> modifiers;
    // Two ways lead to an empty sequence: no template, or a template that returns null for this
    // level. Callers therefore get no null entry from here.
    if (m_Modifier)
        if (auto modifier = m_Modifier->GetModifier(UniqueID(), level, nullptr, nullptr))
            modifiers.push_back(std::move(modifier));
    return Engine::Seq<Engine::Ptr<Vesk::Modifiers::IModifier>>::FromVector(std::move(modifiers));
}

Engine::Seq<std::string> TalentDefinition::GetModifiersFormated(int32_t level) const
{
    std::vector<std::string> values;
    if (m_Modifier)
        values.push_back(m_Modifier->GetFormatedValue(level));
    return Engine::Seq<std::string>::FromVector(std::move(values));
}

std::string TalentDefinition::GetModifierChangeLocalized(int32_t level) const
{
    // The localizer is handed a raw pointer that is null when the talent has no template.
    return m_IncrementModifierLocalizer ? m_IncrementModifierLocalizer->GetLocalizedValue(m_Modifier.get(), level)
                                        : std::string();
}

std::string TalentDefinition::GetTotalModifierLocalized(int32_t level) const
{
    return m_TotalModifierLocalizer ? m_TotalModifierLocalizer->GetLocalizedValue(m_Modifier.get(), level)
                                    : std::string();
}

void TalentDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    SavedDefinition::ReadFields(fields, context);
    m_AnalyticsID.Read(fields, "_AnalyticsID", context);
    // An identifier made of nothing but blanks counts as missing and gives way to the asset's
    // name. The trimmed text serves the test alone; any other identifier is kept as it was read.
    if (Engine::TrimAsciiWhiteSpace(m_AnalyticsID.ID()).empty())
        m_AnalyticsID.SetID(Name());
    Vesk::VisualPresets::VisualPresetBundle::ReadBundle(fields, "_Visual", m_Visual, context);
    context.ReadPolymorphic(fields, "Modifier", m_Modifier);
    ReadTalentLocalizer(fields, "_IncrementModifierLocalizer", m_IncrementModifierLocalizer, context);
    ReadTalentLocalizer(fields, "_TotalModifierLocalizer", m_TotalModifierLocalizer, context);
}

} // namespace Cogfront
