/*
 * Draws one given locale into a label and a flag image. Setup, SetDefinition and Awake all end in
 * RefreshVisual, so the views and the locale may arrive in either order and the last one to come
 * completes the picture. Name and font are set at once, while the flag goes through the loader and
 * may appear later.
 */
#include "presentation/localization/views/LanguageDisplay.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "presentation/localization/LocaleExtensions.h"
#include "presentation/localization/LocalizedFontDefinition.h"
#include "presentation/localization/LocalizedStringJson.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::Localization
{

void LanguageDisplay::Setup(const Engine::Ptr<Engine::Image>& flagIcon,
                            const Engine::Ptr<StateControls::Toggle::AToggleableBehaviour>& flagImageLoadedToggle,
                            const Engine::Ptr<Engine::RichTextLabel>& labelText,
                            Engine::Ptr<Fonts::LocalizedFontDefinition> font)
{
    m_FlagIcon = flagIcon;
    m_FlagImageLoadedToggle = flagImageLoadedToggle;
    m_LabelText = labelText;
    m_Font = std::move(font);
    RefreshVisual();
}

void LanguageDisplay::SetFlagSpriteLocalizedAsset(Engine::Ptr<Engine::LocalizedSprite> flagSprite)
{
    // Does not refresh; the sprite takes effect with the next RefreshVisual or ApplyFlagIcon.
    m_FlagSpriteLocalizedAsset = std::move(flagSprite);
}

void LanguageDisplay::SetDefinition(Engine::Ptr<Engine::Locale> languageDefinition)
{
    m_LanguageDefinition = std::move(languageDefinition);
    RefreshVisual();
}

void LanguageDisplay::RefreshVisual()
{
    // Without a locale the views keep what they last showed; they are not cleared.
    if (m_LanguageDefinition == nullptr)
        return;
    // The flag is handled before the label because a missing label ends the method, and a display
    // with only a flag must still load it.
    if (Engine::IsAlive(m_FlagIcon.lock()))
        ApplyFlagIcon();
    const auto label = m_LabelText.lock();
    if (!Engine::IsAlive(label))
        return;
    label->SetText(LocaleExtensions::GetNativeName(m_LanguageDefinition));
    if (m_Font == nullptr)
        return;
    // Font presets are looked up by the English name, not by the native name shown in the label.
    const auto& preset = m_Font->GetLanguageFontPreset(LocaleExtensions::GetEnglishName(m_LanguageDefinition));
    label->SetFont(preset.Font());
    label->SetFontSharedMaterial(preset.Material());
}

void LanguageDisplay::ApplyFlagIcon()
{
    // The loader itself copes with a null sprite, so only the image is checked by RefreshVisual.
    // shared_from_this needs this object to be owned by a shared pointer already.
    _flagLoader.Load(shared_from_this(), m_FlagSpriteLocalizedAsset, m_LanguageDefinition, m_FlagIcon,
                     m_FlagImageLoadedToggle);
}

void LanguageDisplay::Awake() { RefreshVisual(); }

void LanguageDisplay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_LanguageDefinition", m_LanguageDefinition);
    LocalizedStringJson::ReadSprite(fields, "_FlagSpriteLocalizedAsset", context, m_FlagSpriteLocalizedAsset);
    context.ReadReference(fields, "_Font", m_Font);
}

} // namespace Vesk::Localization
