/*
 * Ties the life of a prompt window to the outcome of its link button. Opening the window
 * subscribes to the button's results, closing or destroying it unsubscribes, and a successful
 * response in between closes it through CloseWindow.
 */
#include "meta/authentication/PlatformLinkPromptWindowController.h"

#include "meta/authentication/PlatformLinkButton.h"

namespace Cogfront::Entities::Authentication::View
{

PlatformLinkPromptWindowController::PlatformLinkPromptWindowController()
    : _onLinkResult(Engine::Signal<Vesk::GameServices::Common::GSResponse>::Callback::Bind(
          this, &PlatformLinkPromptWindowController::OnLinkResult))
{
}

PlatformLinkPromptWindowController::~PlatformLinkPromptWindowController() = default;

void PlatformLinkPromptWindowController::PrepareToOpenWindow(const Engine::Any& context)
{
    BaseWindowController::PrepareToOpenWindow(context);
    if (m_PlatformLinkButton)
        m_PlatformLinkButton->OnLinkResult().AddListener(_onLinkResult);
}

void PlatformLinkPromptWindowController::OnWindowClosed()
{
    if (m_PlatformLinkButton)
        m_PlatformLinkButton->OnLinkResult().RemoveListener(_onLinkResult);
    BaseWindowController::OnWindowClosed();
}

void PlatformLinkPromptWindowController::OnDestroy()
{
    // Covers a window destroyed without having been closed: the callback holds a raw this, so the
    // button must not keep it beyond this point.
    if (m_PlatformLinkButton)
        m_PlatformLinkButton->OnLinkResult().RemoveListener(_onLinkResult);
    BaseWindowController::OnDestroy();
}

void PlatformLinkPromptWindowController::OnLinkResult(Vesk::GameServices::Common::GSResponse response)
{
    if (response.Sucessfull())
        CloseWindow();
}

} // namespace Cogfront::Entities::Authentication::View
