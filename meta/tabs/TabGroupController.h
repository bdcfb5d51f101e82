#pragma once

#include <vector>

#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Cogfront::Tabs
{

class TabController;

/// A group of tabs of which one is selected: each tab's button selects it; at the first start every tab is switched
/// off at once and the default tab selected.
class TabGroupController : public Vesk::View::AViewBehaviour
{
public:
    std::vector<Engine::Weak<TabController>> m_Tabs;
    Engine::Weak<TabController> m_DefaultTab;

    /// The tab selected last; none before the first selection (or after selecting none).
    Engine::Ptr<TabController> CurrentTab() const { return _currentTab.lock(); }
    /// Sets every tab's state to whether it is `tabToSelect` (none switches all off) and records it.
    void SelectTab(const Engine::Ptr<TabController>& tabToSelect, bool immediate);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct ClickListener
    {
        Engine::Weak<Engine::Button> TabButton;
        Engine::Signal<>::Callback Callback;
    };

    std::vector<ClickListener> _clickListeners;
    Engine::Weak<TabController> _currentTab;
};

} // namespace Cogfront::Tabs
