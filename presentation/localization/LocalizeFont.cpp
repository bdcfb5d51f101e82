/*
 * Keeps a label's font in step with the selected language. Awake, SetDefinition and the locale
 * signal all lead to Refresh(), which turns the locale into an English name, the name into a
 * preset of the definition, and the preset into the label's font and material.
 */
#include "presentation/localization/LocalizeFont.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/localization/LocalizationService.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RichTextLabel.h"
#include "presentation/localization/LocaleExtensions.h"

namespace Vesk::Localization::Fonts
{

void LocalizeFont::SetDefinition(Engine::Ptr<LocalizedFontDefinition> definition)
{
    m_Definition = std::move(definition);
    Refresh();
}

void LocalizeFont::Refresh()
{
    // Without a definition the label keeps the font it has.
    if (m_Definition == nullptr)
        return;
    const auto label = gameObject()->GetComponent<Engine::RichTextLabel>();
    if (!Engine::IsAlive(label))
        return;
    auto locale = Engine::LocalizationService::SelectedLocale();
    if (locale == nullptr)
        locale = Engine::LocalizationService::ProjectLocale();
    // With no locale at all the name is "", which gives the default preset unless an override
    // lists "".
    const auto& preset = m_Definition->GetLanguageFontPreset(LocaleExtensions::GetEnglishName(locale));
    label->SetFont(preset.Font());
    label->SetFontSharedMaterial(preset.Material());
}

void LocalizeFont::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Definition", m_Definition);
}

void LocalizeFont::Awake()
{
    Refresh();
    Engine::LocalizationService::SelectedLocaleChanged().AddListener(_onLocaleChanged);
}

void LocalizeFont::OnDestroy()
{
    // The callback is bound to this object, so it must be removed before the object goes away.
    Engine::LocalizationService::SelectedLocaleChanged().RemoveListener(_onLocaleChanged);
}

void LocalizeFont::OnLocaleChanged(Engine::Ptr<Engine::Locale> /*locale*/) { Refresh(); }

} // namespace Vesk::Localization::Fonts
