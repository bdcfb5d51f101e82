/*
 * Lets a queued task show a window and suspend until it closes. Both early exits return default
 * data instead of throwing, so the calling task simply carries on.
 */
#include "progression/taskqueue/AWindowPopupTask.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "view/windows/WindowManager.h"

namespace Vesk::TaskQueue
{

Engine::Task<View::WindowReturnData>
AWindowPopupTask::OpenAndWaitForWindowResult(Engine::Ptr<View::WindowDefinition> windowDefinition, Engine::Any context)
{
    Engine::Ptr<View::WindowManager> windowManager;
    if (!Core::GlobalManager::AGame::TryGetService<View::WindowManager>(windowManager))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "No window manager to open the window with");
        co_return View::WindowReturnData{};
    }
    // The definition is moved away here and must not be used below this line.
    Engine::Ptr<View::WindowDetail> window = windowManager->OpenWindowOnRoot(std::move(windowDefinition), context);
    if (!window)
        co_return View::WindowReturnData{};
    // The local keeps the awaited task in the coroutine's frame during the wait.
    Engine::Task<View::WindowReturnData> closing = window->WaitForClosing();
    co_return co_await closing;
}

} // namespace Vesk::TaskQueue
