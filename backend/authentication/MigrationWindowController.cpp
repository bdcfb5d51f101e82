#include "backend/authentication/MigrationWindowController.h"

namespace Vesk::GameServices::Authentication
{

namespace
{

using MigrationClick = Engine::Button::ButtonClickedEvent::Callback;

} // namespace

void MigrationWindowController::PrepareToOpenWindow(const Engine::Any& context)
{
    BaseWindowController::PrepareToOpenWindow(context);
    Unbind();
    if (Engine::IsAlive(m_CancelButton))
        m_CancelButton->onClick().AddListener(MigrationClick::Bind(this, &MigrationWindowController::OnCancelClicked));
    if (Engine::IsAlive(m_LoadSavedDataButton))
        m_LoadSavedDataButton->onClick().AddListener(
            MigrationClick::Bind(this, &MigrationWindowController::OnLoadSavedDataClicked));
}

void MigrationWindowController::OnWindowClosed()
{
    BaseWindowController::OnWindowClosed();
    Unbind();
}

void MigrationWindowController::OnDestroy()
{
    // The buttons may outlive the window.
    Unbind();
    BaseWindowController::OnDestroy();
}

void MigrationWindowController::Unbind()
{
    if (Engine::IsAlive(m_CancelButton))
        m_CancelButton->onClick().RemoveListener(
            MigrationClick::Bind(this, &MigrationWindowController::OnCancelClicked));
    if (Engine::IsAlive(m_LoadSavedDataButton))
        m_LoadSavedDataButton->onClick().RemoveListener(
            MigrationClick::Bind(this, &MigrationWindowController::OnLoadSavedDataClicked));
}

} // namespace Vesk::GameServices::Authentication
