/*
 * Shows the update window from the ClientUpdateContext it is opened with and turns its two buttons
 * into a result. Opening decides between the required and recommended form; the update click later
 * reads that decision to choose whether the window closes. The result is true for ignoring and
 * false for updating.
 */
#include "backend/integrations/clientupdate/ClientUpdateWindowController.h"

#include "core/logging/Debug.h"
#include "platform/diagnostics/CallbackGuard.h"

namespace Vesk::ClientUpdate
{

void ClientUpdateWindowController::PrepareToOpenWindow(const std::shared_ptr<ClientUpdateContext>& context)
{
    WindowController::PrepareToOpenWindow(context);
    // Hooked before the context is checked, so the ignore button can close the window even when it
    // was opened without a context.
    HookButtons();
    if (!context)
    {
        VDEBUG_LOG_ERROR("[ClientUpdateWindowController] Opened without a client update context.");
        return;
    }
    if (Engine::IsAlive(m_CurrentVersionDisplay))
        m_CurrentVersionDisplay->SetVersion(context->CurrentVersion());
    _updateRequired = context->CurrentVersion() < context->RequiredVersion();
    if (Engine::IsAlive(m_NewVersionDisplay))
        m_NewVersionDisplay->SetVersion(_updateRequired ? context->RequiredVersion() : context->RecommendedVersion());
    if (Engine::IsAlive(m_UpdateRequiredToggle))
        m_UpdateRequiredToggle->SetState(_updateRequired);
}

void ClientUpdateWindowController::Awake()
{
    WindowController::Awake();
    HookButtons();
}

void ClientUpdateWindowController::HookButtons()
{
    // Listeners are kept once each, so hooking again (buttons set after creation) adds none.
    if (Engine::IsAlive(m_IgnoreButton))
        m_IgnoreButton->onClick().AddListener(IgnoreClicked());
    if (Engine::IsAlive(m_UpdateButton))
        m_UpdateButton->onClick().AddListener(UpdateClicked());
}

void ClientUpdateWindowController::OnDestroy()
{
    // The callbacks are bound to this object's plain pointer, so they are removed before it goes
    // away. Binding the same object and method again gives the callback to remove.
    if (Engine::IsAlive(m_IgnoreButton))
        m_IgnoreButton->onClick().RemoveListener(IgnoreClicked());
    if (Engine::IsAlive(m_UpdateButton))
        m_UpdateButton->onClick().RemoveListener(UpdateClicked());
    WindowController::OnDestroy();
}

void ClientUpdateWindowController::OnIgnoreClicked() { CloseWindow(Engine::Any(true)); }

void ClientUpdateWindowController::OnUpdateClicked()
{
    const std::shared_ptr<ClientUpdateContext>& context = Context();
    if (context && context->UpdateCallback())
        Engine::Detail::Guarded(context->UpdateCallback());
    // In the required form the window stays open after the store callback, so the player can press
    // the button again.
    if (!_updateRequired)
        CloseWindow(Engine::Any(false));
}

} // namespace Vesk::ClientUpdate
