#pragma once

#include "platform/object/Object.h"
#include "platform/scene/Coroutine.h"
#include "platform/signals/Signal.h"
#include "platform/tween/Ease.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Button;
class GameObject;
class Tween;
} // namespace Engine

namespace Cogfront
{

/// A small popup opened by a button: it scales in, hides itself after a delay and, when allowed, closes on the next
/// click; a click while its scale tween still plays is ignored.
class ToggleablePopup : public Vesk::View::AViewBehaviour
{
public:
    /// Scales to one (shown) or zero (hidden): at once when `immediate`, else with a tween when forced or changed.
    void UpdateState(bool state, bool immediate, bool force);
    /// Moves the click binding to `newButton`.
    void SetButton(const Engine::Ptr<Engine::Button>& newButton);
    void SetTargetRoot(Engine::Ptr<Engine::GameObject> root) { targetRoot = std::move(root); }
    void SetAllowManualHide(bool allow) { allowManualHide = allow; }
    bool CurrentStateEditor() const { return _currentState; }
    void SetCurrentStateEditor(bool state) { UpdateState(state, true, true); }
    /// Raised with the popup on every click of its button.
    Engine::Signal<ToggleablePopup*>& ToggleButtonPressed() { return _toggleButtonPressed; }

    float tweenDuration = 0.2f;
    Engine::Ease showEase = Engine::Ease::OutQuad;
    Engine::Ease hideEase = Engine::Ease::InQuad;
    float hideDelay = 1.0f;
    bool allowManualHide = true;

protected:
    void Awake() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    void OnButtonClicked();
    void StopRunning();
    static Engine::IEnumerator HideRoutine(Engine::Weak<ToggleablePopup> popup, float seconds);

    Engine::Ptr<Engine::Button> button;
    Engine::Ptr<Engine::GameObject> targetRoot;
    bool _currentState = false;
    Engine::Ptr<Engine::Tween> _scaleTween;
    Engine::Ptr<Engine::Coroutine> _hideRoutine;
    Engine::Signal<ToggleablePopup*> _toggleButtonPressed;
    Engine::Signal<>::Callback _onButtonClicked =
        Engine::Signal<>::Callback::Bind(this, &ToggleablePopup::OnButtonClicked);
};

} // namespace Cogfront
