/*
 * Takes a news window through one opening, from preparation to the report at its end. Preparing
 * records the opening with the manager, opening hooks up the button and the item's action signal,
 * and showing fills the view. A click runs the item's command, which may close the window on the
 * way. The flags _runningCommand and _closedDuringCommand link the click handler and
 * OnWindowClosing, so that FinishOpening removes the listeners and logs the interaction after the
 * command and not in the middle of it.
 */
#include "liveops/news/NewsDetailPopupWindowController.h"

#include <utility>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "liveops/news/NewsActionComponents.h"
#include "liveops/news/NewsInstance.h"
#include "liveops/news/NewsInstanceView.h"
#include "liveops/news/NewsManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Vesk::NewsSystem
{

void NewsDetailPopupWindowController::PrepareToOpenWindow(const NewsDetailWindowContext& context)
{
    // A pooled window starts each opening without the previous one's action.
    _actionInvoked = false;
    if (!Core::GlobalManager::AGame::TryGetService(_newsManager))
    {
        CloseWindowImmediately();
        return;
    }
    // The opening is stored under the item's ID, the key by which NewsInstance::HasBeenOpened asks
    // for it later. Without an item there is nothing to show, so the window closes at once.
    if (context.News != nullptr)
        _newsManager->RecordNewsInstanceOpened(context.News->ID());
    else
        CloseWindowImmediately();
}

void NewsDetailPopupWindowController::OnWindowOpening()
{
    WindowController::OnWindowOpening();
    if (Engine::IsAlive(_ControlButton))
    {
        _clicked = Engine::Delegate<void()>::Bind(this, &NewsDetailPopupWindowController::HandleControlButtonClick);
        _ControlButton->onClick().AddListener(_clicked);
    }
    if (const Engine::Ptr<NewsInstance> news = LinkedNewsInstance())
    {
        // An action of any of the item's components raises this signal, not just the one behind
        // the command button.
        _invoked = Engine::Delegate<void()>::Bind(this, &NewsDetailPopupWindowController::HandleActionInvoked);
        news->ActionInvoked().AddListener(_invoked);
        _listenedNews = news;
    }
}

void NewsDetailPopupWindowController::OnShow()
{
    WindowController::OnShow();
    UpdateContent();
}

void NewsDetailPopupWindowController::UpdateContent()
{
    if (!Engine::IsAlive(_NewsView))
    {
        VDEBUG_LOG_ERROR("News view is missing!");
        return;
    }
    if (const Engine::Ptr<NewsInstance> news = LinkedNewsInstance())
    {
        _NewsView->SetNewsInstance(news);
        MigrateControlElements(*news);
    }
}

void NewsDetailPopupWindowController::MigrateControlElements(NewsInstance& news)
{
    Engine::Ptr<ControlExpressionNewsComponent> command;
    const bool hasCommand = news.TryGetComponentOfType(command);
    // The parent is switched both ways, so a reused window that last showed a command hides the
    // button for an item without one.
    if (Engine::IsAlive(_ControlButtonParent))
        _ControlButtonParent->SetActive(hasCommand);
    if (hasCommand && Engine::IsAlive(_ControlButtonText))
        _ControlButtonText->SetText(command->GetControlExpressionButtonText());
}

void NewsDetailPopupWindowController::HandleControlButtonClick()
{
    // This local pointer keeps the item alive until EndCommand, even if closing the window
    // replaces the context.
    const Engine::Ptr<NewsInstance> news = LinkedNewsInstance();
    Engine::Ptr<ControlExpressionNewsComponent> command;
    if (news == nullptr || !news->TryGetComponentOfType(command))
        return;
    // A window without a closing animation closes inside CloseWindow, before the command runs: its interaction is
    // reported once the command has, so that it says whether the action was invoked.
    const std::string location = Context().Location;
    _runningCommand = true;
    _closedDuringCommand = false;
    try
    {
        if (command->ShouldCloseWindowOnInvoke())
            CloseWindow();
        command->InvokeAction(*news);
    }
    catch (...)
    {
        // A throw must clear _runningCommand too. Left set, the next closing would just be noted
        // in OnWindowClosing and its listeners would stay on.
        EndCommand(news, location);
        throw;
    }
    // A window that is still open is filled again after its command; a closed one is left alone.
    if (!EndCommand(news, location))
        UpdateContent();
}

bool NewsDetailPopupWindowController::EndCommand(const Engine::Ptr<NewsInstance>& news, const std::string& location)
{
    _runningCommand = false;
    if (_closedDuringCommand)
        FinishOpening(news, location);
    return std::exchange(_closedDuringCommand, false);
}

void NewsDetailPopupWindowController::HandleGameEvent(const std::string& eventID, bool& stopPropagation,
                                                      const Engine::Any& param)
{
    if (eventID != CLOSE_NEWS_DETAIL_EVENT)
    {
        WindowController::HandleGameEvent(eventID, stopPropagation, param);
        return;
    }
    stopPropagation = true;
    CloseWindow();
}

void NewsDetailPopupWindowController::OnWindowClosing()
{
    WindowController::OnWindowClosing();
    // Finishing here during a command would take _invoked off the item before InvokeAction runs.
    // Noting the closing instead lets an action raised by the command set _actionInvoked first,
    // and EndCommand then logs true.
    if (_runningCommand)
        _closedDuringCommand = true;
    else
        FinishOpening(LinkedNewsInstance(), Context().Location);
}

void NewsDetailPopupWindowController::FinishOpening(const Engine::Ptr<NewsInstance>& news, const std::string& location)
{
    // _clicked is tested because a window closed while it was being prepared may not have reached
    // OnWindowOpening, where it is bound.
    if (Engine::IsAlive(_ControlButton) && _clicked)
        _ControlButton->onClick().RemoveListener(_clicked);
    if (_listenedNews != nullptr)
        _listenedNews->ActionInvoked().RemoveListener(_invoked);
    // Letting go of the item keeps a second call from removing the listener again.
    _listenedNews = nullptr;
    if (_newsManager != nullptr && news != nullptr)
        _newsManager->LogNewsInteraction(news->ID(), location, _actionInvoked);
}

} // namespace Vesk::NewsSystem
