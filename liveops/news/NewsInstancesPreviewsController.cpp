/*
 * Keeps a sorted list of previews in step with the news manager and the load-more presses.
 * Initialize rebuilds everything from the manager's items, and runs on show, on the manager's
 * change signal and after a press. The press count is not reset on hide, so an expanded list is
 * still expanded when shown again. The change listener lasts from Awake to OnDestroy, the button
 * listener only from OnShow to OnHide.
 */
#include "liveops/news/NewsInstancesPreviewsController.h"

#include <algorithm>
#include <limits>

#include "core/globalmanager/AGame.h"
#include "liveops/news/NewsInstance.h"
#include "liveops/news/NewsManager.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"

namespace Vesk::NewsSystem
{

namespace
{

using InstancePtr = Engine::Ptr<NewsInstance>;

// Unread first, then priority, then the latest countdown start, then the latest display start.
bool NewsListSortsBefore(const InstancePtr& left, const InstancePtr& right)
{
    const bool leftOpened = left->HasBeenOpened();
    const bool rightOpened = right->HasBeenOpened();
    // Read state outweighs priority: an unread item of priority 1 comes before a read one of
    // priority 9.
    if (leftOpened != rightOpened)
        return !leftOpened;
    if (left->Priority() != right->Priority())
        return left->Priority() > right->Priority();
    Engine::DateTime leftStart, rightStart, end;
    left->TryGetIntervalOfLimitedDuration(leftStart, end);
    right->TryGetIntervalOfLimitedDuration(rightStart, end);
    if (leftStart != rightStart)
        return leftStart > rightStart;
    left->TryGetDisplayInterval(leftStart, end);
    right->TryGetDisplayInterval(rightStart, end);
    // A full tie gives false in both directions, as a sort comparison must; the stable sort then
    // keeps the manager's order.
    return leftStart > rightStart;
}

// The number of previews, without overflow for any count of presses.
int NewsListShownCount(int total, int first, int clicks, int step)
{
    // With first 3, step 3 and two presses, 3 + 2 * 3 = 9 are wanted; a total of 7 limits that to
    // 7.
    const int64_t wanted = int64_t{first} + int64_t{clicks} * int64_t{step};
    return static_cast<int>(std::clamp<int64_t>(wanted, 0, total));
}

} // namespace

void NewsInstancesPreviewsController::SetNewsPreviewsInstancer(
    Engine::Ptr<NewsInstancePreviewButtonController> previewTemplate, Engine::Ptr<Engine::Transform> parent)
{
    m_NewsPreviewsInstancer = std::make_unique<PreviewList>(std::move(previewTemplate), std::move(parent));
}

void NewsInstancesPreviewsController::Awake()
{
    AViewBehaviour::Awake();
    if (Core::GlobalManager::AGame::TryGetService(_newsManager))
        _newsManager->OnNewsChanged().AddListener(_newsChanged);
}

void NewsInstancesPreviewsController::OnDestroy()
{
    if (_newsManager != nullptr)
        _newsManager->OnNewsChanged().RemoveListener(_newsChanged);
    _newsManager = nullptr;
    AViewBehaviour::OnDestroy();
}

void NewsInstancesPreviewsController::OnShow()
{
    AViewBehaviour::OnShow();
    Initialize();
    // The null check keeps a second OnShow without an OnHide between from adding the listener
    // twice.
    if (Engine::IsAlive(m_LoadMoreButton) && _listenedButton == nullptr)
    {
        m_LoadMoreButton->onClick().AddListener(_loadMore);
        _listenedButton = m_LoadMoreButton;
    }
}

void NewsInstancesPreviewsController::OnHide()
{
    AViewBehaviour::OnHide();
    // Uses the remembered button, since SetLoadMoreButton may have replaced m_LoadMoreButton since
    // it was shown.
    if (_listenedButton != nullptr)
        _listenedButton->onClick().RemoveListener(_loadMore);
    _listenedButton = nullptr;
}

void NewsInstancesPreviewsController::Initialize()
{
    // Without a manager the list and its previews stay as they were.
    const auto manager = Core::GlobalManager::AGame::Service<NewsManager>();
    if (manager == nullptr)
        return;
    _newsInstances = manager->NewsInstances();
    // Sorts this view's own vector, so the order inside the manager is unaffected.
    std::ranges::stable_sort(_newsInstances, NewsListSortsBefore);
    const int total = static_cast<int>(_newsInstances.size());
    const int shown = NewsListShownCount(total, m_DisplayNewsWithoutExpanding, _loadMoreClickedCount, m_LoadMoreCount);
    if (m_NewsPreviewsInstancer != nullptr)
    {
        for (int index = 0; index < shown; ++index)
            if (const auto preview = m_NewsPreviewsInstancer->GetObjectAt(index))
                preview->InitializeState(true, _newsInstances[static_cast<size_t>(index)]);
        // Entries from `shown` onwards may be left over from an earlier, longer list.
        m_NewsPreviewsInstancer->DeactivateRest(shown);
    }
    if (Engine::IsAlive(m_LoadMoreButton))
    {
        // The button stays while anything is hidden: visible at 6 of 7, gone at 7 of 7.
        m_LoadMoreButton->gameObject()->SetActive(shown < total);
        // Repeated on each rebuild, because previews created above may have been placed after the
        // button.
        m_LoadMoreButton->transform()->SetAsLastSibling();
    }
}

void NewsInstancesPreviewsController::OnLoadMoreClicked()
{
    // Stops at the largest int, since going past it would be signed overflow, which is undefined.
    if (_loadMoreClickedCount < std::numeric_limits<int>::max())
        ++_loadMoreClickedCount;
    Initialize();
}

void NewsInstancesPreviewsController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    context.ReadNonNegative(fields, "_DisplayNewsWithoutExpanding", m_DisplayNewsWithoutExpanding);
    context.ReadNonNegative(fields, "_LoadMoreCount", m_LoadMoreCount);
}

} // namespace Vesk::NewsSystem
