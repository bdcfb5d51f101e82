/*
 * Keeps a label and a flag image in step with the locale selected in the localization service.
 * Setup, Awake and the service's change signal all lead to ShowCurrentLanguage, which asks the
 * service for the locale, writes the name at once and hands the flag to the loader, which may
 * finish later. The label, image and toggle are held weakly, so they may vanish while this object
 * lives.
 */
#include "presentation/localization/views/CurrentLanguageDisplay.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/localization/LocalizationService.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "presentation/localization/LocaleExtensions.h"
#include "presentation/localization/LocalizedStringJson.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::Localization
{

void CurrentLanguageDisplay::Setup(
    const Engine::Ptr<Engine::RichTextLabel>& labelText, const Engine::Ptr<Engine::Image>& flagImage,
    const Engine::Ptr<StateControls::Toggle::AToggleableBehaviour>& flagImageLoadedToggle)
{
    m_LabelText = labelText;
    m_FlagImage = flagImage;
    m_FlagImageLoadedToggle = flagImageLoadedToggle;
    ShowCurrentLanguage();
}

void CurrentLanguageDisplay::SetFlagSpriteLocalizedAsset(Engine::Ptr<Engine::LocalizedSprite> flagSprite)
{
    // Nothing is redrawn here: the new sprite is used from the next ShowCurrentLanguage on.
    m_FlagSpriteLocalizedAsset = std::move(flagSprite);
}

bool CurrentLanguageDisplay::TryGetCurrentLanguage(Engine::Ptr<Engine::Locale>& locale) const
{
    locale = Engine::LocalizationService::SelectedLocale();
    return true;
}

void CurrentLanguageDisplay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    LocalizedStringJson::ReadSprite(fields, "_FlagSpriteLocalizedAsset", context, m_FlagSpriteLocalizedAsset);
}

void CurrentLanguageDisplay::Awake()
{
    ShowCurrentLanguage();
    Engine::LocalizationService::SelectedLocaleChanged().AddListener(_onLocaleChanged);
}

void CurrentLanguageDisplay::OnDestroy()
{
    // The callback is bound to this object, so it must leave the service's signal before the
    // object goes.
    Engine::LocalizationService::SelectedLocaleChanged().RemoveListener(_onLocaleChanged);
}

void CurrentLanguageDisplay::ShowCurrentLanguage()
{
    Engine::Ptr<Engine::Locale> locale;
    TryGetCurrentLanguage(locale);
    if (const auto label = m_LabelText.lock(); Engine::IsAlive(label))
        label->SetText(LocaleExtensions::GetNativeName(locale));
    // If the locale, image or sprite is missing, no load starts and the flag image and its toggle
    // stay as they were.
    if (locale != nullptr && Engine::IsAlive(m_FlagImage.lock()) && m_FlagSpriteLocalizedAsset != nullptr)
        _flagLoader.Load(shared_from_this(), m_FlagSpriteLocalizedAsset, locale, m_FlagImage, m_FlagImageLoadedToggle);
}

// The argument can be ignored because ShowCurrentLanguage reads the selected locale itself.
void CurrentLanguageDisplay::OnLocaleChanged(Engine::Ptr<Engine::Locale> /*locale*/) { ShowCurrentLanguage(); }

} // namespace Vesk::Localization
