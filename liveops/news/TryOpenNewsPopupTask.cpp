/*
 * Opens unopened pop-up news one window at a time, waiting for each to close before searching for
 * the next. The task finishes when no item is left, after the first window when _PopupOnlyFirst is
 * set, or early when there is no news service or a window cannot be opened.
 */
#include "liveops/news/TryOpenNewsPopupTask.h"

#include <vector>

#include "core/globalmanager/AGame.h"
#include "liveops/news/NewsManager.h"
#include "platform/assets/AssetLoadContext.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowReturnData.h"

namespace Vesk::NewsSystem
{

Engine::Task<> TryOpenNewsPopupTask::Execute(Engine::CancellationToken /*cancellationToken*/)
{
    Engine::Ptr<NewsManager> news;
    if (!Core::GlobalManager::AGame::TryGetService(news))
        co_return;
    // An item still unopened after its window (a reminder that is always due) must not pop up again in this run.
    std::vector<NewsManager::InstancePtr> shown;
    NewsManager::InstancePtr next = news->TryToGetUnopenedPopupNewsInstance(shown);
    // With _PopupOnlyFirst set, `shown` is empty at the first test and holds one item at the
    // second, so at most one window opens.
    while (next != nullptr && (!_PopupOnlyFirst || shown.empty()))
    {
        const Engine::Ptr<View::WindowDetail> window = news->OpenNewsDetailWindow(next, POPUP_LOCATION, true);
        // Ends the run instead of searching again: the item is not in `shown` yet, so the search
        // could return it once more.
        if (window == nullptr)
            co_return;
        shown.push_back(next);
        Engine::Task<View::WindowReturnData> closing = window->WaitForClosing();
        co_await closing;
        next = news->TryToGetUnopenedPopupNewsInstance(shown);
    }
}

void TryOpenNewsPopupTask::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AQueueableTask::ReadFields(fields, context);
    context.Read(fields, "_PopupOnlyFirst", _PopupOnlyFirst);
}

} // namespace Vesk::NewsSystem
