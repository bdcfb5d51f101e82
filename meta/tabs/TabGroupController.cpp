/*
 * Keeps track of the selected tab of a group. Awake hooks the buttons, Start clears the group and
 * picks the default, and clicks then go through the same SelectTab. OnDestroy unhooks the buttons.
 */
#include "meta/tabs/TabGroupController.h"

#include "meta/tabs/TabController.h"
#include "platform/ui/Button.h"

namespace Cogfront::Tabs
{

void TabGroupController::Awake()
{
    AViewBehaviour::Awake();
    const Engine::Weak<TabGroupController> self = SharedAs<TabGroupController>();
    for (const auto& weak : m_Tabs)
    {
        const auto tab = weak.lock();
        const auto button = Engine::IsAlive(tab) ? tab->m_Button.lock() : nullptr;
        if (!Engine::IsAlive(button))
            continue;
        // Weak captures: the listener on the button keeps neither the group nor the tab alive.
        Engine::Signal<>::Callback callback([self, weakTab = weak] {
            if (const auto group = self.lock(); Engine::IsAlive(group))
                group->SelectTab(weakTab.lock(), false);
        });
        button->onClick().AddListener(callback);
        // Kept because RemoveListener needs this callback again.
        _clickListeners.push_back({button, std::move(callback)});
    }
}

void TabGroupController::Start()
{
    AViewBehaviour::Start();
    SelectTab(nullptr, true);
    SelectTab(m_DefaultTab.lock(), false);
}

void TabGroupController::OnDestroy()
{
    for (const auto& listener : _clickListeners)
        if (const auto button = listener.TabButton.lock(); Engine::IsAlive(button))
            button->onClick().RemoveListener(listener.Callback);
    _clickListeners.clear();
    AViewBehaviour::OnDestroy();
}

void TabGroupController::SelectTab(const Engine::Ptr<TabController>& tabToSelect, bool immediate)
{
    // None matches no live tab, so all go off. Reselecting the current tab applies the states
    // again.
    for (const auto& weak : m_Tabs)
        if (const auto tab = weak.lock(); Engine::IsAlive(tab))
            tab->SetState(tab == tabToSelect, immediate);
    _currentTab = tabToSelect;
}

} // namespace Cogfront::Tabs
