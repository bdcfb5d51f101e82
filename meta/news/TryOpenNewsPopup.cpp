/*
 * Runs the news pop-up as a coroutine task: it looks up the news service, asks it for an unopened
 * pop-up item and stays suspended until that item's window returns.
 */
#include "meta/news/TryOpenNewsPopup.h"

#include "core/globalmanager/AGame.h"
#include "liveops/news/NewsDetailWindowContext.h"
#include "liveops/news/NewsManager.h"
#include "platform/assets/AssetLoadContext.h"
#include "view/windows/WindowReturnData.h"

namespace Cogfront
{

Engine::Task<> TryOpenNewsPopup::Execute(Engine::CancellationToken /*cancellationToken*/)
{
    Engine::Ptr<Vesk::NewsSystem::NewsManager> news;
    if (!Vesk::Core::GlobalManager::AGame::TryGetService(news))
        co_return;
    Vesk::NewsSystem::NewsManager::InstancePtr instance = news->TryToGetUnopenedPopupNewsInstance();
    if (instance == nullptr)
        co_return;
    Vesk::NewsSystem::NewsDetailWindowContext context{instance, POPUP_LOCATION, true};
    // The window's result is awaited but not used; waiting only keeps this task unfinished while
    // the window is open. The cancellation token is ignored, so cancelling does not end the wait.
    Engine::Task<Vesk::View::WindowReturnData> window =
        OpenAndWaitForWindowResult(m_WindowDefinition, Engine::Any(std::move(context)));
    co_await window;
}

void TryOpenNewsPopup::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AWindowPopupTask::ReadFields(fields, context);
    context.ReadReference(fields, "_WindowDefinition", m_WindowDefinition);
}

} // namespace Cogfront
