/*
 * Fills a recycling list with the positions of the talent chain, scrolls it to the one to buy
 * next, and drives two sliders and a tutorial reference from the scroll state. Attach does the
 * wiring and runs from both Awake and OnShow, so its steps are written to be repeated. After that
 * the list pulls its content through GetRowCount, GetRowHeight and SetRow, while the manager's
 * unlock signal and the scroll view's change event lead to OnNewTalentUnlocked and OnScrolled.
 * Data indices run opposite to chain positions, so NextRowIndex and SetRow must keep the same
 * mapping.
 */
#include "gameplay/talents/views/TalentDisplayController.h"

#include <algorithm>
#include <cmath>

#include "core/extensions/MonoBehaviourExtensions.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/talents/TalentManager.h"
#include "gameplay/talents/views/TalentDisplayItem.h"
#include "gameplay/talents/views/TalentUpgradeRow.h"
#include "liveops/api/ATutorialSceneObjectReference.h"
#include "platform/assets/Prefab.h"
#include "platform/math/Mathf.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RecyclingVerticalList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

void TalentDisplayController::Setup(Engine::Ptr<Engine::RecyclingVerticalList> scroller,
                                    Engine::Ptr<Engine::ScrollRect> scrollRect, Engine::Ptr<Engine::Prefab> rowTemplate,
                                    Engine::Ptr<Engine::Slider> tierSlider,
                                    Engine::Ptr<Engine::Slider> tierBackgroundSlider)
{
    m_Scroller = std::move(scroller);
    m_ScrollRect = std::move(scrollRect);
    m_TalentDisplayRow = std::move(rowTemplate);
    m_CurrentTierSlider = std::move(tierSlider);
    m_CurrentTierBackgrounSlider = std::move(tierBackgroundSlider);
}

// Inverse of the mapping in SetRow: with 40 levels and 12 bought the result is 27, and SetRow(27)
// yields level 13, index 12. Once the whole chain is bought the result is -1, which is no row;
// without a manager it is 0.
int32_t TalentDisplayController::NextRowIndex() const
{
    const auto manager = _talentManager.lock();
    return manager ? manager->MaxLevel() - manager->CurrentTalentLevel() - 1 : 0;
}

int TalentDisplayController::GetRowCount(Engine::RecyclingVerticalList&)
{
    const auto manager = _talentManager.lock();
    return manager ? manager->MaxLevel() : 0;
}

float TalentDisplayController::GetRowHeight(Engine::RecyclingVerticalList&, int)
{
    // Measured once on a row made from the template.
    if (_rowHeight < 0.0f)
    {
        // Zero replaces the negative "not measured" mark before the attempt, so a missing template
        // or row component leaves a height of 0 and is not tried again.
        _rowHeight = 0.0f;
        if (m_TalentDisplayRow)
            if (const auto sample = Engine::Instantiate(m_TalentDisplayRow, nullptr))
            {
                if (const auto row = sample->GetComponent<TalentUpgradeRow>())
                    _rowHeight = row->EntryHeight();
                Engine::DestroyImmediate(sample);
            }
    }
    return _rowHeight;
}

void TalentDisplayController::SetRow(Engine::RecyclingVerticalList&, const Engine::Ptr<Engine::GameObject>& row,
                                     int dataIndex)
{
    const auto manager = _talentManager.lock();
    const auto upgradeRow = row ? row->GetComponent<TalentUpgradeRow>() : nullptr;
    if (!manager || !upgradeRow)
        return;
    // Levels count from 1 and positions from 0. Data index 0 is the highest level, which puts the
    // end of the chain on top.
    const int32_t level = manager->MaxLevel() - dataIndex;
    const int32_t index = level - 1;
    const TalentState state = manager->GetTalentState(level);
    // The list reuses row objects, so the parts left visible by an earlier position are hidden
    // before this one switches on what it needs.
    upgradeRow->Initialize();
    upgradeRow->SetTalentDisplayItem(manager->GetOrderedTalentDefinitionByIndex(index), index, state,
                                     manager->GetTalentCost(index));
    const int32_t perWorld = manager->LevelsPerWorldUnlocked();
    // Position 0 is excluded because 0 is a multiple of everything, and a step of 0 would divide
    // by zero. With 5 levels per world, index 5 (level 6) shows world 1 and index 10 shows world
    // 2.
    if (index > 0 && perWorld > 0 && index % perWorld == 0)
    {
        upgradeRow->SetWorldRequirementText(index / perWorld, state != TalentState::Locked);
        // The marker closes the reachable range: the boundary just past the positions open now.
        upgradeRow->SetMaxAvailableTalentRow(index == manager->MaxTalentLevelAvailableForPurchase() &&
                                             level != manager->CurrentTalentLevel());
    }
}

void TalentDisplayController::Awake()
{
    AViewBehaviour::Awake();
    Attach();
}

void TalentDisplayController::OnShow()
{
    AViewBehaviour::OnShow();
    Attach();
    UpdateTutorialReference();
}

// Safe to repeat: the manager is swapped only when it changed, and a list that already has this
// data source is just reloaded, which leaves out the jump to the next row. Without a manager
// nothing below is touched.
void TalentDisplayController::Attach()
{
    Engine::Ptr<TalentManager> manager;
    if (!AGame::TryGetService(manager))
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<TalentDisplayController>() + "No TalentManager: no talents shown");
        return;
    }
    if (_talentManager.lock() != manager)
    {
        // The old manager may still be alive, so it has to drop the callback or its unlocks would
        // keep driving this screen.
        if (const auto old = _talentManager.lock())
            old->NewTalentUnlockedSignal().RemoveListener(_onNewTalentUnlocked);
        manager->NewTalentUnlockedSignal().AddListener(_onNewTalentUnlocked);
        _talentManager = manager;
    }
    if (Engine::IsAlive(m_ScrollRect))
    {
        // Removing first keeps a single registration however often Attach runs.
        m_ScrollRect->onValueChanged().RemoveListener(_onScrolled);
        m_ScrollRect->onValueChanged().AddListener(_onScrolled);
    }
    if (!Engine::IsAlive(m_Scroller))
        return;
    if (m_Scroller->rowTemplate() != m_TalentDisplayRow)
        m_Scroller->SetRowTemplate(m_TalentDisplayRow);
    const auto self = SharedAs<Engine::IRecyclingListDataSource>();
    if (m_Scroller->dataSource() == self)
    {
        m_Scroller->ReloadData(true);
        return;
    }
    m_Scroller->SetDataSource(self);
    // The callback runs a frame later, when the screen may already be gone. A weak reference
    // neither keeps the controller alive nor leaves a dangling pointer.
    const Engine::Weak<TalentDisplayController> weak = SharedAs<TalentDisplayController>();
    Vesk::Core::ExtensionMethods::MonoBehaviourExtensions::InvokeNextFrame(SharedAs<Engine::MonoBehaviour>(), [weak] {
        const auto controller = weak.lock();
        if (Engine::IsAlive(controller) && Engine::IsAlive(controller->m_Scroller))
        {
            controller->m_Scroller->JumpToRow(controller->NextRowIndex());
            // Follows the jump because the slider value depends on the scroll position.
            controller->UpdateSliders();
        }
    });
}

void TalentDisplayController::OnNewTalentUnlocked()
{
    if (!Engine::IsAlive(m_Scroller))
        return;
    m_Scroller->ReloadData(true);
    // A second unlock during the tween would otherwise leave two routines writing the scroll
    // position in turn. The new tween starts from wherever the list stands now.
    if (_scrollRoutine)
        StopCoroutine(_scrollRoutine);
    const float from = m_Scroller->scrollPosition();
    const float to = m_Scroller->GetRowStartPosition(NextRowIndex());
    _scrollRoutine = StartCoroutine(ScrollRoutine(SharedAs<TalentDisplayController>(), from, to, m_TweenDuration));
    UpdateSliders();
}

Engine::IEnumerator TalentDisplayController::ScrollRoutine(Engine::Weak<TalentDisplayController> controller, float from,
                                                           float to, float duration)
{
    float elapsed = 0.0f;
    while (true)
    {
        {
            // The strong reference lives only in this inner block, so it is released before the
            // yield and a suspended routine does not keep the controller alive.
            const auto held = controller.lock();
            if (!Engine::IsAlive(held) || !Engine::IsAlive(held->m_Scroller))
                co_return;
            const float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
            held->m_Scroller->SetScrollPosition(from + (to - from) * t);
            if (t >= 1.0f)
                co_return;
        }
        co_yield nullptr;
        elapsed += Engine::Time::deltaTime();
    }
}

void TalentDisplayController::OnScrolled(Engine::Vector2)
{
    UpdateSliders();
    UpdateTutorialReference();
}

// Places the sliders at the middle of the last bought row, as a fraction of the visible height, so
// they have to be recomputed on each scroll. Leaves them unchanged when the manager, list or
// scroll view is gone.
void TalentDisplayController::UpdateSliders()
{
    const auto manager = _talentManager.lock();
    if (!manager || !Engine::IsAlive(m_Scroller) || !Engine::IsAlive(m_ScrollRect))
        return;
    float value = 1.0f;
    const int32_t current = manager->CurrentTalentLevel();
    if (current <= manager->MaxLevel())
    {
        // Not the data index SetRow uses for this level, but its mirror image. With 40 levels and
        // 12 bought, SetRow fills row 28, which has 11 rows after it, and row 11 has 11 rows
        // before it. As GetRowHeight gives every row the same height, this measures the distance
        // from the opposite end of the list.
        const int dataIndex = current - 1;
        float start = m_Scroller->GetRowStartPosition(dataIndex);
        if (current > 0 && std::abs(start) < 1e-4f)
            start += m_Scroller->bottomInset();
        const float middle = (start + m_Scroller->GetRowEndPosition(dataIndex)) / 2.0f;
        const auto viewport = m_ScrollRect->viewport()
                                  ? m_ScrollRect->viewport()
                                  : m_ScrollRect->gameObject()->GetComponent<Engine::RectTransform>();
        const auto content = m_ScrollRect->content();
        const float viewHeight = viewport ? viewport->rect().height() : 0.0f;
        const float contentHeight = content ? content->rect().height() : 0.0f;
        const float y = m_ScrollRect->verticalNormalizedPosition();
        // With a middle of 900, a content height of 2000, a view height of 800 and y at 0.5, the
        // hidden part is 1200, so the result is (900 - 600) / 800 = 0.375. Rows outside the view
        // clamp to 0 or 1, and a view without height gives 0 instead of a division by zero.
        value =
            viewHeight > 0.0f ? Engine::Mathf::Clamp01((middle - y * (contentHeight - viewHeight)) / viewHeight) : 0.0f;
    }
    for (const auto& slider : {m_CurrentTierSlider, m_CurrentTierBackgrounSlider})
        if (Engine::IsAlive(slider))
            slider->SetValue(value);
}

// Looks the button up afresh because scrolling can recycle the row that held it. When the next row
// is not built or has no button, the reference is set to null so that it does not point at another
// position's button.
void TalentDisplayController::UpdateTutorialReference()
{
    if (!m_PurchaseTalentTutorialReference)
        return;
    Engine::Ptr<Engine::GameObject> target;
    if (Engine::IsAlive(m_Scroller))
        if (const auto row = m_Scroller->GetBuiltRow(NextRowIndex()))
            if (const auto upgradeRow = row->GetComponent<TalentUpgradeRow>();
                upgradeRow && upgradeRow->TalentDisplayItemComponent())
                if (const auto button = upgradeRow->TalentDisplayItemComponent()->PurchaseButton())
                    target = button->gameObject();
    m_PurchaseTalentTutorialReference->SetValue(target);
}

void TalentDisplayController::OnDestroy()
{
    // Both callbacks are bound to this object, so they leave signals that may outlive it.
    if (const auto manager = _talentManager.lock())
        manager->NewTalentUnlockedSignal().RemoveListener(_onNewTalentUnlocked);
    if (Engine::IsAlive(m_ScrollRect))
        m_ScrollRect->onValueChanged().RemoveListener(_onScrolled);
    AViewBehaviour::OnDestroy();
}

} // namespace Cogfront
