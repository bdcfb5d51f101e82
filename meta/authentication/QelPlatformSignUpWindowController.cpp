/*
 * Reacts to the link button's results while the sign-up window is open. Opening subscribes,
 * closing and destruction unsubscribe, and OnLinkResult either closes the window or hands the
 * failure reason to ShowError.
 */
#include "meta/authentication/QelPlatformSignUpWindowController.h"

#include "meta/authentication/PlatformLinkButton.h"
#include "platform/ui/Text.h"

namespace Cogfront::Entities::Authentication::View
{

QelPlatformSignUpWindowController::QelPlatformSignUpWindowController()
    : _onLinkResult(Engine::Signal<Vesk::GameServices::Common::GSResponse>::Callback::Bind(
          this, &QelPlatformSignUpWindowController::OnLinkResult))
{
}

QelPlatformSignUpWindowController::~QelPlatformSignUpWindowController() = default;

void QelPlatformSignUpWindowController::PrepareToOpenWindow(const Engine::Any& context)
{
    // The base prepares the window first and is torn down last in OnWindowClosed and OnDestroy, so
    // the subscription lies within the base's own open period.
    PlatformSignUpWindowController::PrepareToOpenWindow(context);
    if (m_PlatformLinkButton)
        m_PlatformLinkButton->OnLinkResult().AddListener(_onLinkResult);
}

void QelPlatformSignUpWindowController::OnWindowClosed()
{
    if (m_PlatformLinkButton)
        m_PlatformLinkButton->OnLinkResult().RemoveListener(_onLinkResult);
    PlatformSignUpWindowController::OnWindowClosed();
}

void QelPlatformSignUpWindowController::OnDestroy()
{
    // Needed when the window is destroyed while open, since the callback is bound to a raw this.
    if (m_PlatformLinkButton)
        m_PlatformLinkButton->OnLinkResult().RemoveListener(_onLinkResult);
    PlatformSignUpWindowController::OnDestroy();
}

void QelPlatformSignUpWindowController::ShowError(const std::string& error)
{
    if (Engine::IsAlive(m_ErrorLog))
        m_ErrorLog->SetText(error);
}

void QelPlatformSignUpWindowController::OnLinkResult(Vesk::GameServices::Common::GSResponse response)
{
    if (response.Sucessfull())
        CloseWindow();
    else
        ShowError(response.FailureReason().value_or(""));
}

} // namespace Cogfront::Entities::Authentication::View
