/*
 * Turns a button press into a platform link attempt and keeps a toggle in step with the linked
 * state. OnShow finds the authentication service, caches it weakly and subscribes to its link
 * signal; OnHide and OnDestroy undo that subscription. A press runs LinkRoutine, which refreshes
 * the toggle before passing the response to listeners.
 */
#include "meta/authentication/PlatformLinkButton.h"

#include "backend/authentication/AuthenticationManager.h"
#include "backend/networking/NetworkLoadingOverlay.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/ui/Button.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::GameServices::Authentication::View
{

namespace
{
using Vesk::Core::GlobalManager::AGame;
} // namespace

// The callbacks are kept as members so that RemoveListener gets the same ones as AddListener. They
// are bound to a raw this, so they must be detached before the button goes away.
PlatformLinkButton::PlatformLinkButton()
    : _onClick(Engine::Signal<>::Callback::Bind(this, &PlatformLinkButton::OnClick)),
      _onLinked(Engine::Signal<>::Callback::Bind(this, &PlatformLinkButton::UpdateAccountLinked))
{
}

PlatformLinkButton::~PlatformLinkButton() = default;

void PlatformLinkButton::Awake()
{
    AViewBehaviour::Awake();
    if (Engine::IsAlive(m_Button))
        m_Button->onClick().AddListener(_onClick);
    if (Engine::IsAlive(m_MultiStateBehaviour))
        m_MultiStateBehaviour->SetCurrentState("Android");
}

void PlatformLinkButton::OnDestroy()
{
    if (m_Button)
        m_Button->onClick().RemoveListener(_onClick);
    if (const auto manager = _authManager.lock())
        manager->OnPlatformAccountLinked().RemoveListener(_onLinked);
    AViewBehaviour::OnDestroy();
}

void PlatformLinkButton::OnShow()
{
    AViewBehaviour::OnShow();
    Engine::Ptr<AuthenticationManager> manager = _authManager.lock();
    if (!manager)
    {
        manager = AGame::Service<AuthenticationManager>();
        _authManager = manager;
    }
    // Without the service the toggle keeps the state it had, as UpdateAccountLinked is not
    // reached.
    if (!manager)
    {
        VDEBUG_LOG_ERROR("[PlatformLinkButton] Couldn't find auth manager");
        return;
    }
    manager->OnPlatformAccountLinked().AddListener(_onLinked);
    UpdateAccountLinked();
}

void PlatformLinkButton::OnHide()
{
    if (const auto manager = _authManager.lock())
        manager->OnPlatformAccountLinked().RemoveListener(_onLinked);
    AViewBehaviour::OnHide();
}

void PlatformLinkButton::UpdateAccountLinked()
{
    if (!m_IsLinkedToggle)
        return;
    const auto manager = _authManager.lock();
    m_IsLinkedToggle->SetState(manager && manager->IsLinkedToPlatform());
}

void PlatformLinkButton::OnClick()
{
    const auto manager = _authManager.lock();
    // The cache is filled by OnShow alone, so a press before the first show does nothing.
    if (!manager || manager->IsLinkedToPlatform())
        return;
    LinkRoutine(SharedAs<PlatformLinkButton>()).Forget();
}

Engine::Task<> PlatformLinkButton::LinkRoutine(Engine::Ptr<PlatformLinkButton> self)
{
    // The self parameter keeps the button alive while the link is pending, even if its view is
    // destroyed meanwhile.
    const auto manager = AGame::Service<AuthenticationManager>();
    if (!manager)
        co_return;
    const auto overlay = AGame::Service<Vesk::Networking::NetworkLoadingOverlay>();
    if (overlay)
        overlay->SetState(true, false, false);
    const Common::GSResponse response = co_await manager->LinkPlatform(Engine::GameServices::LinkOptions{false});
    if (overlay)
        overlay->SetState(false);
    self->UpdateAccountLinked();
    self->_onLinkResult.Dispatch(response);
}

} // namespace Vesk::GameServices::Authentication::View
