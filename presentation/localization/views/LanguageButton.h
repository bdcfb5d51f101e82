#pragma once

#include "platform/signals/Signal.h"
#include "presentation/localization/views/LanguageDisplay.h"

namespace Engine
{
class Button;
}

namespace Vesk::Localization
{

/// A language the player can pick: its selected toggle is on while its language is the selected one.
class LanguageButton : public LanguageDisplay
{
public:
    /// Sets the authored selected toggle and shows the current selection on it.
    void SetSelectedToggle(const Engine::Ptr<StateControls::Toggle::AToggleableBehaviour>& selectedToggle);
    /// The button of this object (looked up on first use), or null.
    Engine::Ptr<Engine::Button> Button();
    /// Shows `languageDefinition` and whether it is the selected one.
    void SetDefinition(Engine::Ptr<Engine::Locale> languageDefinition) override;
    /// Selects this button's language.
    void OnClick();
    /// Makes the language set the selected one; nothing without one.
    void ApplyLanguage();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLocaleChanged(Engine::Ptr<Engine::Locale> locale);
    void ShowSelection(const Engine::Ptr<Engine::Locale>& selectedLocale);

    Engine::Weak<StateControls::Toggle::AToggleableBehaviour> m_SelectedToggle;
    Engine::Weak<Engine::Button> _button;
    Engine::Weak<Engine::Button> _subscribedButton;
    Engine::Signal<Engine::Ptr<Engine::Locale>>::Callback _onLocaleChanged =
        Engine::Signal<Engine::Ptr<Engine::Locale>>::Callback::Bind(this, &LanguageButton::OnLocaleChanged);
    Engine::Signal<>::Callback _onClick = Engine::Signal<>::Callback::Bind(this, &LanguageButton::OnClick);
};

} // namespace Vesk::Localization
