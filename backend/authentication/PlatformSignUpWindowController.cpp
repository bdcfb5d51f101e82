#include "backend/authentication/PlatformSignUpWindowController.h"

#include "backend/authentication/AuthenticationManager.h"
#include "core/globalmanager/AGame.h"

namespace Vesk::GameServices::Authentication
{

namespace
{

using SignUpClick = Engine::Button::ButtonClickedEvent::Callback;

} // namespace

void PlatformSignUpWindowController::Awake()
{
    BaseWindowController::Awake();
    if (Engine::IsAlive(m_LoginButton))
        m_LoginButton->onClick().AddListener(SignUpClick::Bind(this, &PlatformSignUpWindowController::OnLoginClicked));
}

void PlatformSignUpWindowController::OnEnable()
{
    BaseWindowController::OnEnable();
    ShowError(std::string());
    Refresh();
}

void PlatformSignUpWindowController::OnDestroy()
{
    if (Engine::IsAlive(m_LoginButton))
        m_LoginButton->onClick().RemoveListener(
            SignUpClick::Bind(this, &PlatformSignUpWindowController::OnLoginClicked));
    BaseWindowController::OnDestroy();
}

void PlatformSignUpWindowController::Refresh()
{
    if (Engine::IsAlive(m_LoginButton))
        m_LoginButton->SetInteractable(Vesk::Core::GlobalManager::AGame::Service<AuthenticationManager>() != nullptr);
}

} // namespace Vesk::GameServices::Authentication
