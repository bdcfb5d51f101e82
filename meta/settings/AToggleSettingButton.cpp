/*
 * Connects a button to a boolean setting stored by the subclass: enabling attaches the click
 * callback, disabling detaches it, and a click flips the value and redraws the switch.
 */
#include "meta/settings/AToggleSettingButton.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront::Entities::View::Window::Scripts::Settings
{

void AToggleSettingButton::Awake()
{
    if (m_Button == nullptr)
        m_Button = gameObject()->GetComponent<Engine::Button>();
    // Kept as a member so that OnDisable removes the same callback that OnEnable added.
    _onClicked =
        Engine::Signal<>::Callback::BindWeak(SharedAs<AToggleSettingButton>(), &AToggleSettingButton::OnClicked);
}

void AToggleSettingButton::OnEnable()
{
    if (Engine::IsAlive(m_Button))
        m_Button->onClick().AddListener(_onClicked);
    // The setting may have changed while this was disabled.
    ShowState(true);
}

void AToggleSettingButton::OnDisable()
{
    if (m_Button != nullptr)
        m_Button->onClick().RemoveListener(_onClicked);
}

void AToggleSettingButton::OnClicked()
{
    SetState(!GetState());
    ShowState(false);
}

void AToggleSettingButton::ShowState(bool immediate)
{
    if (m_ButtonStateToggle != nullptr)
        m_ButtonStateToggle->SetState(GetState(), immediate);
}

} // namespace Cogfront::Entities::View::Window::Scripts::Settings
