#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::RateApp
{

/// Opens the store page through the rate service when its button is clicked.
class ManualRateAppButton : public Engine::MonoBehaviour
{
public:
    /// Set before the component wakes; the button of its object otherwise.
    void SetButton(Engine::Ptr<Engine::Button> button) { _button = std::move(button); }
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ptr<Engine::Button> _button;
    Engine::Signal<>::Callback _onClick = Engine::Signal<>::Callback::Bind(this, &ManualRateAppButton::OnClick);
};

} // namespace Vesk::RateApp
