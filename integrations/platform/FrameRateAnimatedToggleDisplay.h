#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/signals/Signal.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Animator;
class Button;
} // namespace Engine

namespace Vesk::Utils::FrameRateSetting
{

/// A button that switches the target frame rate between 60 and 30 and shows the choice on its animator: the
/// first pair of states for 60, the second for anything else.
class FrameRateAnimatedToggleDisplay : public View::AViewBehaviour
{
public:
    Engine::Ptr<Engine::Animator> Animator;
    std::string ToggleAnimation1ID;
    std::string ToggleAnimation2ID;
    std::string ToggleAnimation1EndID;
    std::string ToggleAnimation2EndID;
    Engine::Ptr<Engine::Button> Button;

    /// Reads the four state names ("ToggleAnimation1ID", ...) after the view's fields.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    /// 30 when the target is 60 now, else 60; then the new state, animated.
    void OnClick();

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void ShowState(bool animated);

    Engine::Weak<Engine::Button> _subscribedButton;
    Engine::Signal<>::Callback _onClick =
        Engine::Signal<>::Callback::Bind(this, &FrameRateAnimatedToggleDisplay::OnClick);
};

} // namespace Vesk::Utils::FrameRateSetting
