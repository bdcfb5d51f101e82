#pragma once

#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"

namespace Engine
{
class FontAsset;
class Material;
} // namespace Engine

namespace Vesk::Localization::Fonts
{

/// A rich-text font and its material.
struct FontPreset
{
    Engine::Ptr<Engine::FontAsset> m_Font;
    Engine::Ptr<Engine::Material> m_Material;
    const Engine::Ptr<Engine::FontAsset>& Font() const { return m_Font; }
    const Engine::Ptr<Engine::Material>& Material() const { return m_Material; }
    /// Reads "_Font", a reference to a font asset (materials are made in code).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
};

/// A font preset used for the listed languages.
struct LanguageOverridePreset
{
    std::vector<std::string> m_Languages;
    FontPreset m_Preset;
    /// Reads "_Languages" (language names) and "_Preset".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
};

/// The font of each language: a default preset and per-language overrides.
class LocalizedFontDefinition : public Engine::ScriptableObject
{
public:
    LocalizedFontDefinition(FontPreset defaultPreset = {}, std::vector<LanguageOverridePreset> languageOverrides = {})
        : m_DefaultPreset(std::move(defaultPreset)), m_LanguageOverrides(std::move(languageOverrides))
    {
    }

    /// The preset of the first override listing `languageID` exactly, else the default preset.
    const FontPreset& GetLanguageFontPreset(const std::string& languageID) const;
    /// True when both are the default preset's.
    bool IsMatching(const Engine::Ptr<Engine::FontAsset>& fontAsset,
                    const Engine::Ptr<Engine::Material>& material) const;

    /// Reads "_DefaultPreset" and "_LanguageOverrides" (a list of {"_Languages", "_Preset"}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    FontPreset m_DefaultPreset;
    std::vector<LanguageOverridePreset> m_LanguageOverrides;
};

} // namespace Vesk::Localization::Fonts
