/*
 * Turns close calls, the close event and its own destruction into one request to the window
 * manager through RequestClose(). The controller holds only weak links to the current opening and
 * the manager, and the request does nothing once either is gone.
 */
#include "view/windows/BaseWindowController.h"

#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

namespace Vesk::View
{

void BaseWindowController::CloseWindow() { RequestClose({}, false); }

void BaseWindowController::CloseWindow(Engine::Any result) { RequestClose(std::move(result), false); }

void BaseWindowController::CloseWindowImmediately(Engine::Any result) { RequestClose(std::move(result), true); }

void BaseWindowController::PrepareToOpenWindow(const Engine::Any& context) { static_cast<void>(context); }

void BaseWindowController::HandleGameEvent(const std::string& eventID, bool& stopPropagation, const Engine::Any& param)
{
    if (eventID != CLOSE_WINDOW_EVENT)
        return;
    // Stopped here, so a window controller further up does not close on the same event.
    stopPropagation = true;
    CloseWindow(param);
}

void BaseWindowController::OnDestroy()
{
    ParentViewBehaviour::OnDestroy();
    // By now the base has hidden the view and let its children go.
    RequestClose({}, true);
}

void BaseWindowController::RequestClose(Engine::Any result, bool immediately)
{
    Engine::Ptr<WindowDetail> detail = _detail.lock();
    Engine::Ptr<WindowManager> manager = _manager.lock();
    // A window that is not open (or whose manager is gone) has nothing to close.
    if (!detail || !Engine::IsAlive(manager))
        return;
    if (immediately)
        manager->CloseWindowImmediately(detail, WindowReturnData{std::move(result)});
    else
        manager->CloseWindow(detail, WindowReturnData{std::move(result)});
}

} // namespace Vesk::View
