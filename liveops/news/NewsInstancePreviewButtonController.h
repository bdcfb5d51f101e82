#pragma once

#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"
#include "view/views/ParentViewBehaviour.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::NewsSystem
{

class NewsInstance;
class NewsInstanceView;

/// One item of the news list: its card, and a press that opens the item (or runs a direct-action item's actions).
class NewsInstancePreviewButtonController : public View::ParentViewBehaviour
{
public:
    /// Where list presses come from, for analytics.
    static constexpr const char* LIST_LOCATION = "newsWindow";

    void SetNewsView(Engine::Ptr<NewsInstanceView> view) { m_NewsView = std::move(view); }
    void SetButton(Engine::Ptr<Engine::Button> button) { m_Button = std::move(button); }

    /// Shows or hides the item and links it to `news`.
    void InitializeState(bool active, const Engine::Ptr<NewsInstance>& news);
    /// The linked item, or null.
    const Engine::Ptr<NewsInstance>& LinkedNewsInstance() const { return _linkedNewsInstance; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();
    void HandleClick();

    Engine::Ptr<NewsInstanceView> m_NewsView;
    Engine::Ptr<Engine::Button> m_Button;
    Engine::Ptr<NewsInstance> _linkedNewsInstance;
    Engine::Delegate<void()> _clicked;
};

} // namespace Vesk::NewsSystem
