#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Cogfront::Entities::View::Window::Scripts::Settings
{

/// A boolean setting shown as a switch: while enabled, a click flips the setting and the switch shows it.
class AToggleSettingButton : public Engine::MonoBehaviour
{
public:
    /// The setting's current value.
    virtual bool GetState() = 0;
    /// Stores the setting.
    virtual void SetState(bool value) = 0;

    /// The button clicked (the one on this object when none is set).
    void SetButton(Engine::Ptr<Engine::Button> button) { m_Button = std::move(button); }
    void SetButtonStateToggle(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        m_ButtonStateToggle = std::move(toggle);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked();
    void ShowState(bool immediate);

    Engine::Ptr<Engine::Button> m_Button;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_ButtonStateToggle;
    Engine::Signal<>::Callback _onClicked;
};

} // namespace Cogfront::Entities::View::Window::Scripts::Settings
