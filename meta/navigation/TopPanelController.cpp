/*
 * Links a panel to its nearest parent view and its child views at start, then hides its root;
 * SetVisibility switches the root from then on.
 */
#include "meta/navigation/TopPanelController.h"

#include "platform/scene/GameObject.h"

namespace Cogfront::Entities::View::TopPanel::Scripts
{

void TopPanelController::Start()
{
    ParentViewBehaviour::Start();
    if (const auto parent = FindNearestParentView())
        LinkToParent(parent);
    LinkChildViews();
    SetVisibility(false);
}

void TopPanelController::SetVisibility(bool state)
{
    if (const auto root = m_Root.lock(); Engine::IsAlive(root))
        root->SetActive(state);
}

} // namespace Cogfront::Entities::View::TopPanel::Scripts
