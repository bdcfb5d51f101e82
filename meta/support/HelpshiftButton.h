#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class Button;
} // namespace Engine

/// Opens the support conversation of the registered support service on each click of its button while enabled.
class HelpshiftButton : public Engine::MonoBehaviour
{
public:
    void SetButton(Engine::Ptr<Engine::Button> button) { m_Button = std::move(button); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked();

    Engine::Ptr<Engine::Button> m_Button;
    Engine::Weak<Engine::Button> _subscribedButton;
    Engine::Signal<>::Callback _onClicked;
};
