/*
 * Brings the game into a state in which a link's action can run. Each preparer answers with a task
 * of bool: true once the state is reached, false when the link must not run. Answers known at once
 * come from a completion source that is already set, while the two waiting helpers hand the source
 * to listeners that set it later.
 */
#include "integrations/deeplinking/Preparers.h"

#include <memory>
#include <vector>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/signals/Promise.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

namespace Vesk::DeepLinking::Preparers
{

using Core::GlobalManager::AGame;

namespace
{

// Completes with true when the game's loaded promise resolves; it has no path that answers false.
Engine::Task<bool> WaitForGameLoaded()
{
    Engine::TaskCompletionSource<bool> loaded;
    Engine::Task<bool> task = loaded.Task();
    // The callback keeps its own copy of the source, since the local one is gone when the promise
    // resolves later.
    AGame::WhenLoadedPromise()->Then(Engine::Promise<>::Callback([loaded]() mutable { loaded.TrySetResult(true); }));
    return task;
}

/// Completes once every window of `windows` has reported that it closed.
Engine::Task<bool> WaitForWindowsClosed(const std::vector<Engine::Ptr<Vesk::View::WindowDetail>>& windows)
{
    Engine::TaskCompletionSource<bool> allClosed;
    Engine::Task<bool> task = allClosed.Task();
    // Shared by the listeners, which outlive this call.
    auto left = std::make_shared<int>(0);
    for (const Engine::Ptr<Vesk::View::WindowDetail>& window : windows)
    {
        // A null entry or a window that is already closed is not counted, as its close would never
        // be reported. Of three entries with one null and one closed, the count is 1 and the
        // single remaining report completes the task.
        if (window == nullptr || window->CurrentState() == Vesk::View::WindowDetail::State::Closed)
            continue;
        ++*left;
        window->OnClosed().AddListener(Engine::Signal<Vesk::View::WindowReturnData>::Callback(
            [left, allClosed](Vesk::View::WindowReturnData) mutable {
                if (--*left == 0)
                    allClosed.TrySetResult(true);
            }));
    }
    // With nothing counted no listener exists to complete the task, so it is completed here.
    if (*left == 0)
        allClosed.TrySetResult(true);
    return task;
}

} // namespace

Engine::Task<bool> AppLoadedPreparer::TryPrepareState()
{
    if (AGame::IsLoaded())
    {
        Engine::TaskCompletionSource<bool> answer;
        // Already loaded: true when loading is not required, false when it is, because the link
        // came too late. A link that comes during loading waits below and gets true in both cases.
        answer.TrySetResult(!m_RequireLoading);
        return answer.Task();
    }
    return WaitForGameLoaded();
}

void AppLoadedPreparer::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_RequireLoading", m_RequireLoading);
}

Engine::Task<bool> CloseAllWindowsPreparer::TryPrepareState()
{
    Engine::TaskCompletionSource<bool> done;
    const auto windows = AGame::Service<Vesk::View::WindowManager>();
    // A missing manager counts as success, so the action still runs.
    if (windows == nullptr)
    {
        VDEBUG_LOG_WARNING("[DeepLink] No window manager: there are no windows to close");
        done.TrySetResult(true);
        return done.Task();
    }
    // Copied before anything is closed, so that the later steps still see the windows that were
    // open at the start.
    const std::vector<Engine::Ptr<Vesk::View::WindowDetail>> opened = windows->OpenedWindows();
    if (m_Immediately)
    {
        windows->CloseAllWindowsImmediately();
        done.TrySetResult(true);
        return done.Task();
    }
    windows->CloseAllWindows();
    // CloseAllWindows leaves a window that is still opening as it is; closed by itself it stops opening.
    for (const auto& window : opened)
        if (window != nullptr && window->CurrentState() == Vesk::View::WindowDetail::State::Opening)
            windows->CloseWindow(window);
    if (!m_WaitForCloseAnimation)
    {
        done.TrySetResult(true);
        return done.Task();
    }
    // The wait starts after the close calls; windows that those calls have already closed are
    // skipped by the helper.
    return WaitForWindowsClosed(opened);
}

void CloseAllWindowsPreparer::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Immediately", m_Immediately);
    context.Read(fields, "_WaitForCloseAnimation", m_WaitForCloseAnimation);
}

} // namespace Vesk::DeepLinking::Preparers
