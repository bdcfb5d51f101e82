#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "view/windows/BaseWindowController.h"

namespace Vesk::GameServices
{

/// The backend error window: shows the error of its GSErrorWindowContext; the try-again button closes it.
class GSErrorWindow : public Vesk::View::BaseWindowController
{
public:
    /// "_TryAgainButton", set before the window opens: closes the window when clicked; may be missing.
    Engine::Ptr<Engine::Button> m_TryAgainButton;
    /// "_ErrorMessageText", set before the window opens: shows the error's message; may be missing.
    Engine::Ptr<Engine::Text> m_ErrorMessageText;

protected:
    /// Shows the context's error and lets the try-again button close the window; any other context is logged and
    /// changes nothing.
    void PrepareToOpenWindow(const Engine::Any& context) override;
    void OnDestroy() override;

private:
    void OnTryAgainClicked() { CloseWindow(); }
    Engine::Button::ButtonClickedEvent::Callback TryAgainClicked()
    {
        return Engine::Button::ButtonClickedEvent::Callback::Bind(this, &GSErrorWindow::OnTryAgainClicked);
    }
};

} // namespace Vesk::GameServices
