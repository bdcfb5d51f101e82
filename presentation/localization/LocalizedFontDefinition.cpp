#include "presentation/localization/LocalizedFontDefinition.h"

#include <algorithm>

namespace Vesk::Localization::Fonts
{

const FontPreset& LocalizedFontDefinition::GetLanguageFontPreset(const std::string& languageID) const
{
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
    return fontAsset == m_DefaultPreset.m_Font && material == m_DefaultPreset.m_Material;
}

} // namespace Vesk::Localization::Fonts
