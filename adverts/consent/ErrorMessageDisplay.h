#pragma once

#include <string>

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Vesk::Consent
{

/// The blocking error dialog: a message, an optional detail and an optional button that quits the game.
class ErrorMessageDisplay : public Engine::MonoBehaviour
{
public:
    /// Scene references bound by the dialog's template; the detail text and the quit button may be left out.
    Engine::Weak<Engine::Text> m_MessageText;
    Engine::Weak<Engine::Text> m_ErrorDetailText;
    Engine::Weak<Engine::Button> m_QuitButton;

    /// Shows `message`, the detail (when there is a detail text) and the quit button when `showQuit`.
    void DisplayMessage(const std::string& message, bool showQuit, const std::string& detail = "");

protected:
    /// Listens to the quit button.
    void Awake() override;
    /// Stops listening to the quit button.
    void OnDestroy() override;

private:
    void OnQuitClicked();

    Engine::Signal<>::Callback _onQuit = Engine::Signal<>::Callback::Bind(this, &ErrorMessageDisplay::OnQuitClicked);
};

} // namespace Vesk::Consent
