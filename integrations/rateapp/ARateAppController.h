#pragma once

#include <vector>

#include "platform/signals/Signal.h"
#include "view/windows/AWindowBehaviour.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::RateApp
{

class IRateAppManager;

/// The rate window's confirm and decline buttons: listened to while the window shows.
class ARateAppController : public View::AWindowBehaviour
{
public:
    void SetConfirmButton(Engine::Ptr<Engine::Button> button) { m_ConfirmButton = std::move(button); }
    const Engine::Ptr<Engine::Button>& ConfirmButton() const { return m_ConfirmButton; }
    void SetDeclineButtons(std::vector<Engine::Ptr<Engine::Button>> buttons) { m_DeclineButtons = std::move(buttons); }

protected:
    void OnShow() override;
    void OnHide() override;

    /// Stops listening to the decline buttons, so that a second press does nothing.
    virtual void OnDeclineClicked();
    virtual void OnRateClicked() = 0;

    /// The registered rate service; null (logged) without one.
    Engine::Ptr<IRateAppManager> RateAppManager();

    Engine::Ptr<Engine::Button> m_ConfirmButton;
    std::vector<Engine::Ptr<Engine::Button>> m_DeclineButtons;

private:
    void RemoveDeclineListeners();

    Engine::Signal<>::Callback _onRate = Engine::Signal<>::Callback::Bind(this, &ARateAppController::OnRateClicked);
    Engine::Signal<>::Callback _onDecline =
        Engine::Signal<>::Callback::Bind(this, &ARateAppController::OnDeclineClicked);
};

} // namespace Vesk::RateApp
