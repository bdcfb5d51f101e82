#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/localization/Locale.h"
#include "platform/localization/LocalizedSprite.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "presentation/localization/views/LanguageFlagLoader.h"

namespace Engine
{
class RichTextLabel;
}

namespace Vesk::Localization
{

namespace Fonts
{
class LocalizedFontDefinition;
}

/// Shows one language: its native name in the language's font, and its flag.
class LanguageDisplay : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// Reads "_LanguageDefinition" (a reference to a locale), "_FlagSpriteLocalizedAsset" (a term "Table/Entry";
    /// null shows no flag) and "_Font" (a reference to a font definition); images, toggles and labels are bound in
    /// code.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// The language shown, or none.
    const Engine::Ptr<Engine::Locale>& LanguageDefinition() const { return m_LanguageDefinition; }
    /// Sets the authored flag image, its loaded toggle, the label and the font definition (each may be none) and
    /// refreshes.
    void Setup(const Engine::Ptr<Engine::Image>& flagIcon,
               const Engine::Ptr<StateControls::Toggle::AToggleableBehaviour>& flagImageLoadedToggle,
               const Engine::Ptr<Engine::RichTextLabel>& labelText, Engine::Ptr<Fonts::LocalizedFontDefinition> font);
    /// The localized flag sprite (by default table "LocalizedAssets", entry "Flag"); none shows no flag.
    void SetFlagSpriteLocalizedAsset(Engine::Ptr<Engine::LocalizedSprite> flagSprite);
    /// Shows `languageDefinition`.
    virtual void SetDefinition(Engine::Ptr<Engine::Locale> languageDefinition);
    /// Shows the name, font and flag of the language set; nothing without one.
    void RefreshVisual();
    /// Loads the flag of the language set into the flag image.
    void ApplyFlagIcon();

protected:
    void Awake() override;

    Engine::Ptr<Engine::Locale> m_LanguageDefinition;

private:
    Engine::Weak<Engine::Image> m_FlagIcon;
    Engine::Weak<StateControls::Toggle::AToggleableBehaviour> m_FlagImageLoadedToggle;
    Engine::Ptr<Engine::LocalizedSprite> m_FlagSpriteLocalizedAsset =
        Engine::MakeObject<Engine::LocalizedSprite>("LocalizedAssets", "Flag");
    Engine::Weak<Engine::RichTextLabel> m_LabelText;
    Engine::Ptr<Fonts::LocalizedFontDefinition> m_Font;
    LanguageFlagLoader _flagLoader;
};

} // namespace Vesk::Localization
