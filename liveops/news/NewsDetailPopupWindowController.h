#pragma once

#include <string>

#include "liveops/news/NewsDetailWindowContext.h"
#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"
#include "view/windows/WindowController.h"

namespace Engine
{
class Button;
class GameObject;
class Text;
} // namespace Engine

namespace Vesk::NewsSystem
{

class NewsInstance;
class NewsInstanceView;
class NewsManager;

/// The detail window of one news item: records the opening, shows the item and its command button, and reports the
/// interaction when it closes.
class NewsDetailPopupWindowController : public View::WindowController<NewsDetailWindowContext>
{
public:
    /// The view event that closes the window.
    static constexpr const char* CLOSE_NEWS_DETAIL_EVENT = "CLOSE_NEWS_DETAIL_EVENT";

    void SetNewsView(Engine::Ptr<NewsInstanceView> view) { _NewsView = std::move(view); }
    void SetControlButtonParent(Engine::Ptr<Engine::GameObject> parent) { _ControlButtonParent = std::move(parent); }
    void SetControlButton(Engine::Ptr<Engine::Button> button) { _ControlButton = std::move(button); }
    void SetControlButtonText(Engine::Ptr<Engine::Text> text) { _ControlButtonText = std::move(text); }

    /// The item of the current opening, or null.
    Engine::Ptr<NewsInstance> LinkedNewsInstance() const { return Context().News; }

protected:
    void HandleGameEvent(const std::string& eventID, bool& stopPropagation, const Engine::Any& param) override;
    void OnShow() override;
    using WindowController::PrepareToOpenWindow;
    void PrepareToOpenWindow(const NewsDetailWindowContext& context) override;
    void OnWindowOpening() override;
    void OnWindowClosing() override;

private:
    void UpdateContent();
    void MigrateControlElements(NewsInstance& news);
    void HandleControlButtonClick();
    /// Ends a command's run; true when the window closed during it (its opening is then finished here).
    bool EndCommand(const Engine::Ptr<NewsInstance>& news, const std::string& location);
    /// Drops the listeners of the opening and reports its interaction.
    void FinishOpening(const Engine::Ptr<NewsInstance>& news, const std::string& location);
    void HandleActionInvoked() { _actionInvoked = true; }

    Engine::Ptr<NewsInstanceView> _NewsView;
    Engine::Ptr<Engine::GameObject> _ControlButtonParent;
    Engine::Ptr<Engine::Button> _ControlButton;
    Engine::Ptr<Engine::Text> _ControlButtonText;
    bool _actionInvoked = false;
    bool _runningCommand = false;
    bool _closedDuringCommand = false;
    Engine::Ptr<NewsManager> _newsManager;
    // The item whose ActionInvoked is listened to, so the listener comes off the same item.
    Engine::Ptr<NewsInstance> _listenedNews;
    Engine::Delegate<void()> _clicked;
    Engine::Delegate<void()> _invoked;
};

} // namespace Vesk::NewsSystem
