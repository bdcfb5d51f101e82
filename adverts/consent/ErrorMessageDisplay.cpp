/*
 * Fills in the error dialog's texts and quits the application when its button is clicked.
 * DisplayMessage can be called repeatedly, each call replacing the texts and the button's
 * visibility.
 */
#include "adverts/consent/ErrorMessageDisplay.h"

#include "platform/runtime/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Vesk::Consent
{

void ErrorMessageDisplay::Awake()
{
    if (Engine::Ptr<Engine::Button> quit = m_QuitButton.lock(); Engine::IsAlive(quit))
        quit->onClick().AddListener(_onQuit);
}

void ErrorMessageDisplay::OnDestroy()
{
    // A button that is no longer alive but still held is included, so that it keeps no callback
    // bound to this object.
    if (Engine::Ptr<Engine::Button> quit = m_QuitButton.lock())
        quit->onClick().RemoveListener(_onQuit);
}

void ErrorMessageDisplay::DisplayMessage(const std::string& message, bool showQuit, const std::string& detail)
{
    // Each reference is checked separately, so a missing one does not stop the others from being
    // updated.
    if (Engine::Ptr<Engine::Text> text = m_MessageText.lock(); Engine::IsAlive(text))
        text->SetText(message);
    if (Engine::Ptr<Engine::Text> detailText = m_ErrorDetailText.lock(); Engine::IsAlive(detailText))
        detailText->SetText(detail);
    if (Engine::Ptr<Engine::Button> quit = m_QuitButton.lock(); Engine::IsAlive(quit))
        quit->gameObject()->SetActive(showQuit);
}

void ErrorMessageDisplay::OnQuitClicked() { Engine::Application::Quit(); }

} // namespace Vesk::Consent
