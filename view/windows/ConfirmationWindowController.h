#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "view/windows/ConfirmationWindowSetup.h"
#include "view/windows/WindowController.h"

namespace Vesk::View
{

/// The framework's confirmation window: it shows its setup and closes with true on yes and false on no.
class ConfirmationWindowController : public WindowController<Engine::Ptr<ConfirmationWindowSetup>>
{
public:
    /// Where the setup is shown and the buttons that answer; each may be missing.
    struct Parts
    {
        Engine::Ptr<Engine::Text> TitleText;
        Engine::Ptr<Engine::Text> MessageText;
        Engine::Ptr<Engine::Image> Icon;
        Engine::Ptr<Engine::Button> YesButton;
        Engine::Ptr<Engine::Text> YesButtonText;
        Engine::Ptr<Engine::Button> NoButton;
        Engine::Ptr<Engine::Text> NoButtonText;
    };

    /// The window's parts.
    const Parts& WindowParts() const { return _parts; }
    /// Sets the window's parts (before it opens).
    void SetWindowParts(Parts parts) { _parts = std::move(parts); }

    /// Closes the window with true.
    void Confirm() { CloseWindow(Engine::Any(true)); }
    /// Closes the window with false.
    void Decline() { CloseWindow(Engine::Any(false)); }

protected:
    /// Listens to the buttons.
    void OnWindowOpening() override;
    /// Stops listening to the buttons.
    void OnWindowClosing() override;
    /// Shows the setup (nothing without one).
    void OnShow() override;

private:
    void ListenToButtons(bool listen);

    Parts _parts;
};

} // namespace Vesk::View
