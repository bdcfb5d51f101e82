#pragma once

#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Vesk::RateApp
{

/// One star of the rate window: its button and the toggle that shows it on.
class RateStarController : public Engine::MonoBehaviour
{
public:
    const Engine::Ptr<Engine::Button>& Button() const { return m_Button; }
    void SetButton(Engine::Ptr<Engine::Button> button) { m_Button = std::move(button); }
    void SetEnabledStateToggle(Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        m_EnabledStateToggle = std::move(toggle);
    }
    /// The toggle's state; false without one.
    bool State() const;
    void SetState(bool state);

private:
    Engine::Ptr<Engine::Button> m_Button;
    Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> m_EnabledStateToggle;
};

} // namespace Vesk::RateApp
