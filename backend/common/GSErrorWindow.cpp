/*
 * Fills the error window from the context it is opened with and ties its try-again button to
 * closing it, keeping that listener single across openings and removing it on destruction.
 */
#include "backend/common/GSErrorWindow.h"

#include <memory>
#include <string>

#include "backend/common/GameServicesManager.h"
#include "core/logging/Debug.h"

namespace Vesk::GameServices
{

void GSErrorWindow::PrepareToOpenWindow(const Engine::Any& context)
{
    BaseWindowController::PrepareToOpenWindow(context);
    std::shared_ptr<GSErrorWindowContext> errorContext;
    if (!context.TryGet(errorContext))
    {
        VDEBUG_LOG_ERROR("No error context!");
        return;
    }
    // A context without an error sets an empty text, so a window opened again does not keep
    // showing the previous message.
    if (Engine::IsAlive(m_ErrorMessageText))
        m_ErrorMessageText->SetText(errorContext->Error() ? errorContext->Error()->ErrorMessage() : std::string());
    if (Engine::IsAlive(m_TryAgainButton))
    {
        // A window opened again keeps one listener.
        m_TryAgainButton->onClick().RemoveListener(TryAgainClicked());
        m_TryAgainButton->onClick().AddListener(TryAgainClicked());
    }
}

void GSErrorWindow::OnDestroy()
{
    // The button may outlive the window.
    if (Engine::IsAlive(m_TryAgainButton))
        m_TryAgainButton->onClick().RemoveListener(TryAgainClicked());
    BaseWindowController::OnDestroy();
}

} // namespace Vesk::GameServices
