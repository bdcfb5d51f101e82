/*
 * Turns a language display into a choice: a click passes its locale to the localization service,
 * and the toggle shows whether that locale is the selected one. The click does not touch the
 * toggle; that changes when the service's signal reaches OnLocaleChanged. Awake registers the
 * locale and click callbacks, and OnDestroy takes both back.
 */
#include "presentation/localization/views/LanguageButton.h"

#include "platform/localization/LocalizationService.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::Localization
{

void LanguageButton::SetSelectedToggle(const Engine::Ptr<StateControls::Toggle::AToggleableBehaviour>& selectedToggle)
{
    m_SelectedToggle = selectedToggle;
    ShowSelection(Engine::LocalizationService::SelectedLocale());
}

void LanguageButton::SetDefinition(Engine::Ptr<Engine::Locale> languageDefinition)
{
    // The base call comes first because ShowSelection compares against the definition stored
    // there.
    LanguageDisplay::SetDefinition(std::move(languageDefinition));
    ShowSelection(Engine::LocalizationService::SelectedLocale());
}

Engine::Ptr<Engine::Button> LanguageButton::Button()
{
    auto button = _button.lock();
    if (button == nullptr)
    {
        button = gameObject()->GetComponent<Engine::Button>();
        _button = button;
    }
    return button;
}

void LanguageButton::OnClick() { ApplyLanguage(); }

void LanguageButton::ApplyLanguage()
{
    if (m_LanguageDefinition != nullptr)
        Engine::LocalizationService::SetSelectedLocale(m_LanguageDefinition);
}

void LanguageButton::Awake()
{
    LanguageDisplay::Awake();
    OnLocaleChanged(Engine::LocalizationService::SelectedLocale());
    Engine::LocalizationService::SelectedLocaleChanged().AddListener(_onLocaleChanged);
    if (const auto button = Button(); Engine::IsAlive(button))
    {
        button->onClick().AddListener(_onClick);
        // Kept apart from the lookup cache in Button(), so that OnDestroy removes the listener
        // from the very button that received it, even if a later lookup finds another.
        _subscribedButton = button;
    }
}

void LanguageButton::OnDestroy()
{
    Engine::LocalizationService::SelectedLocaleChanged().RemoveListener(_onLocaleChanged);
    if (const auto button = _subscribedButton.lock())
        button->onClick().RemoveListener(_onClick);
    LanguageDisplay::OnDestroy();
}

void LanguageButton::OnLocaleChanged(Engine::Ptr<Engine::Locale> locale)
{
    ShowSelection(locale);
    RefreshVisual();
}

void LanguageButton::ShowSelection(const Engine::Ptr<Engine::Locale>& selectedLocale)
{
    // The null check matters when no locale is selected either: two null pointers compare equal,
    // and the toggle would go on for a button without a language.
    if (const auto toggle = m_SelectedToggle.lock(); Engine::IsAlive(toggle))
        toggle->SetState(m_LanguageDefinition != nullptr && selectedLocale == m_LanguageDefinition);
}

} // namespace Vesk::Localization
