/*
 * Ties one list entry to a news instance and turns a press on it into either a detail window or
 * the item's direct actions. InitializeState stores the link and pushes it into the card through
 * Refresh; HandleClick reads that link later, so a press on an unlinked entry does nothing. The
 * delegate bound in Awake stays in a field because OnDestroy has to remove that same one.
 */
#include "liveops/news/NewsInstancePreviewButtonController.h"

#include "core/globalmanager/AGame.h"
#include "liveops/news/NewsInstance.h"
#include "liveops/news/NewsInstanceView.h"
#include "liveops/news/NewsManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Vesk::NewsSystem
{

void NewsInstancePreviewButtonController::Awake()
{
    ParentViewBehaviour::Awake();
    if (Engine::IsAlive(m_Button))
    {
        _clicked = Engine::Delegate<void()>::Bind(this, &NewsInstancePreviewButtonController::HandleClick);
        m_Button->onClick().AddListener(_clicked);
    }
}

void NewsInstancePreviewButtonController::OnDestroy()
{
    if (Engine::IsAlive(m_Button) && _clicked)
        m_Button->onClick().RemoveListener(_clicked);
    ParentViewBehaviour::OnDestroy();
}

void NewsInstancePreviewButtonController::InitializeState(bool active, const Engine::Ptr<NewsInstance>& news)
{
    gameObject()->SetActive(active);
    _linkedNewsInstance = news;
    Refresh();
}

void NewsInstancePreviewButtonController::Refresh()
{
    if (_linkedNewsInstance != nullptr && Engine::IsAlive(m_NewsView))
        m_NewsView->SetNewsInstance(_linkedNewsInstance);
}

void NewsInstancePreviewButtonController::HandleClick()
{
    // Held here: a command may rebuild the list and relink this item.
    const Engine::Ptr<NewsInstance> news = _linkedNewsInstance;
    if (news == nullptr)
        return;
    const auto manager = Core::GlobalManager::AGame::Service<NewsManager>();
    if (!news->IsDirectAction())
    {
        // Recording and logging further down cover direct actions only; this branch returns before
        // them.
        if (manager != nullptr)
            manager->OpenNewsDetailWindow(news, LIST_LOCATION, false);
        return;
    }
    // Every direct action runs, also after one that fails.
    bool anyInvoked = false;
    // InvokeAction stands left of the ||, so it is called even when anyInvoked is already true.
    // With the operands swapped, the first success would skip the remaining actions.
    for (const auto& component : news->Components())
        if (auto* direct = dynamic_cast<INewsComponentWithDirectAction*>(component.get()))
            anyInvoked = direct->InvokeAction(*news) || anyInvoked;
    if (manager != nullptr)
    {
        manager->RecordNewsInstanceOpened(news->ID());
        manager->LogNewsInteraction(news->ID(), LIST_LOCATION, anyInvoked);
    }
    // Comes after the recording, so the card's "new" marker is set from the updated state. It
    // shows the item linked now, which may no longer be `news`.
    Refresh();
}

} // namespace Vesk::NewsSystem
