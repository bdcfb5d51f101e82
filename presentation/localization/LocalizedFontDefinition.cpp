/*
 * Maps a language name to a font preset. ReadFields fills a default preset and an ordered list of
 * overrides; the lookup walks that list from the front and ends at the default.
 */
#include "presentation/localization/LocalizedFontDefinition.h"

#include <algorithm>

#include "platform/assets/AssetLoadContext.h"
#include "platform/ui/FontAsset.h"
#include "ui/statecontrols/AuthoredValueReader.h"
#include "data/values/ValueJson.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::Localization::Fonts
{

// The result refers into this definition, so do not keep it beyond the definition's life or across
// another ReadFields.
const FontPreset& LocalizedFontDefinition::GetLanguageFontPreset(const std::string& languageID) const
{
    // Order decides between overlapping overrides: with {Japanese} before {Japanese, Korean},
    // "Japanese" takes the first, "Korean" the second and "French" the default.
    for (const auto& languageOverride : m_LanguageOverrides)
    {
        if (std::ranges::find(languageOverride.m_Languages, languageID) != languageOverride.m_Languages.end())
            return languageOverride.m_Preset;
    }
    return m_DefaultPreset;
}

bool LocalizedFontDefinition::IsMatching(const Engine::Ptr<Engine::FontAsset>& fontAsset,
                                         const Engine::Ptr<Engine::Material>& material) const
{
    // Compares pointers, not contents, and ignores the overrides: a font used only by an override
    // does not match.
    return fontAsset == m_DefaultPreset.m_Font && material == m_DefaultPreset.m_Material;
}

void FontPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Resolved without a clearer: presets sit in lists; a font asset refers to nothing back.
    Vesk::Utils::ReadAssetValue(fields, "_Font", m_Font, context);
}

void LanguageOverridePreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Languages", m_Languages);
    Vesk::Utils::ReadAssetValue(fields, "_Preset", m_Preset, context);
}

void LocalizedFontDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Vesk::Utils::ReadAssetValue(fields, "_DefaultPreset", m_DefaultPreset, context);
    StateControls::AuthoredValueReader::ReadList(fields, "_LanguageOverrides", m_LanguageOverrides, context);
}

} // namespace Vesk::Localization::Fonts
