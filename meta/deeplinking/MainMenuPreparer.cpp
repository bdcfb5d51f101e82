/*
 * Gets the game ready for a deep link and decides when the link may go on. The preparer waits for
 * the screen and window services and for the game to be loaded, then takes one of two paths. On
 * the main menu it stops a running queue itself; from elsewhere it queues a DeepLinkInterruptTask,
 * changes screen and waits until a run of the queue reaches that task. The two classes are joined
 * by a completion source, which the task completes.
 */
#include "meta/deeplinking/MainMenuPreparer.h"

#include <functional>
#include <limits>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/tasks/FrameWaits.h"
#include "progression/taskqueue/InterruptQueueException.h"
#include "progression/taskqueue/TaskQueueDefinition.h"
#include "view/screens/ScreenDefinition.h"
#include "view/screens/ScreenManager.h"
#include "view/windows/WindowManager.h"

namespace Cogfront::Entities::DeepLinking
{

using Vesk::Core::GlobalManager::AGame;

Engine::Task<> DeepLinkInterruptTask::Execute(Engine::CancellationToken cancellationToken)
{
    static_cast<void>(cancellationToken);
    // The link must be released before the throw, since nothing after the throw runs; the
    // co_return below serves only to make this function a coroutine.
    _completionSource.TrySetResult();
    throw Vesk::TaskQueue::InterruptQueueException("A deep link takes over the main menu");
    co_return;
}

Engine::Task<bool> MainMenuPreparer::TryPrepareState()
{
    // Holds a reference across the suspensions below, as the coroutine otherwise has only a raw
    // this.
    Engine::Ptr<MainMenuPreparer> self = SharedAs<MainMenuPreparer>();
    Engine::Ptr<Vesk::View::ScreenManager> screens = co_await AGame::WaitForService<Vesk::View::ScreenManager>();
    Engine::Ptr<Vesk::View::WindowManager> windows = co_await AGame::WaitForService<Vesk::View::WindowManager>();
    if (!AGame::IsLoaded())
    {
        std::function<bool()> loaded = [] { return AGame::IsLoaded(); };
        co_await Engine::Tasks::WaitUntil(loaded);
    }
    const Engine::Ptr<Vesk::View::IScreenDefinition> menu = m_MainMenuScreen;
    const bool onMenu =
        screens->ActiveScreen() != nullptr && menu != nullptr && screens->ActiveScreenDefinition() == menu;
    if (onMenu)
    {
        if (m_MainTaskQueue != nullptr && m_MainTaskQueue->IsExecuting())
        {
            // Cancelling may take frames to end the run, so the windows close only once the queue
            // reports that it has stopped.
            m_MainTaskQueue->CancelExecution();
            Engine::Ptr<Vesk::TaskQueue::TaskQueueDefinition> queue = m_MainTaskQueue;
            std::function<bool()> stopped = [queue] { return !queue->IsExecuting(); };
            co_await Engine::Tasks::WaitUntil(stopped);
        }
        windows->CloseAllWindows();
        co_return true;
    }
    if (m_MainTaskQueue == nullptr)
    {
        // Without the queue nothing would ever release the link.
        VDEBUG_LOG_ERROR("[MainMenuPreparer] No main task queue: the link goes on without waiting for it");
    }
    // The interrupt task holds a copy of this source, and completing that copy completes
    // `released`.
    Engine::TaskCompletionSource<void> reached;
    Engine::Task<> released = reached.Task();
    if (m_MainTaskQueue != nullptr)
        m_MainTaskQueue->AddTask(
            Engine::MakeObject<DeepLinkInterruptTask>(std::numeric_limits<int32_t>::min(), reached), true);
    else
        reached.TrySetResult();
    windows->CloseAllWindows();
    // A null menu skips the screen change; the wait for the queue still applies.
    if (screens->ActiveScreen() != nullptr && menu != nullptr && screens->ActiveScreenDefinition() != menu)
    {
        screens->ChangeScreen(menu);
        Engine::Task<> settle = Engine::Tasks::DelayFrame(10);
        co_await settle;
    }
    co_await released;
    co_return true;
}

void MainMenuPreparer::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_MainMenuScreen", m_MainMenuScreen);
    context.ReadReference(fields, "_MainTaskQueue", m_MainTaskQueue);
}

} // namespace Cogfront::Entities::DeepLinking
