/*
 * Drives a recycling list of offers and the two arrows beside it. SetOffers replaces the data and
 * reloads the list, which takes the cell count, the cell size and the filled cells from this
 * object as its cell source. Scrolling and new data both lead to UpdateArrows, and an arrow click
 * jumps relative to CurrentIndex, which is worked out from the scroll position each time and not
 * stored. Awake attaches the listeners and OnDestroy removes them.
 */
#include "meta/shop/OfferScrollerController.h"

#include <algorithm>

#include "core/extensions/MonoBehaviourExtensions.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "meta/shop/OfferScrollCellView.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RecyclingVerticalList.h"
#include "platform/ui/ScrollRect.h"

namespace Cogfront
{

namespace
{
using ScrolledCallback = Engine::Signal<Engine::Vector2>::Callback;
using RecycledCallback = Engine::Signal<Engine::Ptr<Engine::GameObject>>::Callback;
} // namespace

void OfferScrollerController::Awake()
{
    AViewBehaviour::Awake();
    if (const auto scroller = m_Scroller.lock(); Engine::IsAlive(scroller))
    {
        scroller->onCellRecycled().AddListener(RecycledCallback::Bind(this, &OfferScrollerController::OnCellRecycled));
        if (const auto scroll = scroller->gameObject()->GetComponent<Engine::ScrollRect>())
            scroll->onValueChanged().AddListener(ScrolledCallback::Bind(this, &OfferScrollerController::OnScrolled));
        scroller->SetCellSource(SharedAs<OfferScrollerController>());
        // Remembers which list got the listeners, so OnDestroy detaches from that one even if the
        // public m_Scroller has been reassigned. The two buttons are handled the same way.
        _boundScroller = scroller;
    }
    if (const auto left = m_LeftButton.lock(); Engine::IsAlive(left))
    {
        left->onClick().AddListener(Engine::Signal<>::Callback::Bind(this, &OfferScrollerController::OnLeftClicked));
        _boundLeft = left;
    }
    if (const auto right = m_RightButton.lock(); Engine::IsAlive(right))
    {
        right->onClick().AddListener(Engine::Signal<>::Callback::Bind(this, &OfferScrollerController::OnRightClicked));
        _boundRight = right;
    }
    // While no offers are set, this hides both arrows.
    UpdateArrows();
}

void OfferScrollerController::OnDestroy()
{
    if (const auto scroller = _boundScroller.lock(); Engine::IsAlive(scroller))
    {
        // The callback is bound anew, so removal relies on two bindings of the same object and
        // method being equal.
        scroller->onCellRecycled().RemoveListener(
            RecycledCallback::Bind(this, &OfferScrollerController::OnCellRecycled));
        if (const auto scroll = scroller->gameObject()->GetComponent<Engine::ScrollRect>())
            scroll->onValueChanged().RemoveListener(ScrolledCallback::Bind(this, &OfferScrollerController::OnScrolled));
    }
    if (const auto left = _boundLeft.lock(); Engine::IsAlive(left))
        left->onClick().RemoveListener(Engine::Signal<>::Callback::Bind(this, &OfferScrollerController::OnLeftClicked));
    if (const auto right = _boundRight.lock(); Engine::IsAlive(right))
        right->onClick().RemoveListener(
            Engine::Signal<>::Callback::Bind(this, &OfferScrollerController::OnRightClicked));
    AViewBehaviour::OnDestroy();
}

void OfferScrollerController::SetOffers(std::vector<Engine::Ptr<OfferDefinitionProvider>> offersToDisplay, int index)
{
    // The data must be in place before the reload, because the list reads its count and cells from
    // _data.
    _data = std::move(offersToDisplay);
    if (const auto scroller = m_Scroller.lock(); Engine::IsAlive(scroller))
        scroller->ReloadData(true);
    // The list lays its cells out during the frame; the jump waits for that.
    const Engine::Weak<OfferScrollerController> weakSelf = SharedAs<OfferScrollerController>();
    // The lambda holds the controller weakly and checks it again, so a controller destroyed before
    // the frame ends is left alone.
    Vesk::Core::ExtensionMethods::MonoBehaviourExtensions::InvokeOnEndOfFrame(
        SharedAs<Engine::MonoBehaviour>(), [weakSelf, index] {
            if (const auto self = weakSelf.lock(); Engine::IsAlive(self))
            {
                self->JumpTo(index, 0.0f);
                self->UpdateArrows();
            }
        });
    // Fits the arrows to the new count at once; the callback repeats this after the jump, when the
    // index may have changed.
    UpdateArrows();
}

Engine::Ptr<Engine::ScrollRect> OfferScrollerController::Scroll() const
{
    const auto scroller = m_Scroller.lock();
    return Engine::IsAlive(scroller) ? scroller->gameObject()->GetComponent<Engine::ScrollRect>() : nullptr;
}

int OfferScrollerController::CurrentIndex() const
{
    const auto scroller = m_Scroller.lock();
    // The list may still have the row count of its last load, so the smaller of the two numbers
    // bounds the search.
    const int count = Engine::IsAlive(scroller) ? std::min(scroller->rowCount(), static_cast<int>(_data.size())) : 0;
    if (count <= 0)
        return 0;
    float viewLength = 0.0f;
    if (const auto scroll = Scroll())
    {
        // Without a live viewport the scroll rect's own transform gives the length; without either
        // it stays 0 and the middle is the scroll position itself.
        auto view = scroll->viewport();
        if (!Engine::IsAlive(view))
            view = scroll->rectTransform();
        if (Engine::IsAlive(view))
            viewLength = scroller->horizontal() ? view->rect().width() : view->rect().height();
    }
    // A count above 0 implies a live scroller, so it is used here without another check.
    const float middle = scroller->scrollPosition() + viewLength * 0.5f;
    // The last cell starting at or before the middle (a middle in the spacing counts for the cell before it).
    int index = 0;
    // For example, with cells starting at 0, 110 and 220 in a view 100 long, scroll position 80
    // puts the middle at 130: cell 1 starts before it, cell 2 does not, and the result is 1.
    while (index + 1 < count && scroller->GetRowStartPosition(index + 1) <= middle)
        ++index;
    return index;
}

void OfferScrollerController::UpdateArrows()
{
    const int count = static_cast<int>(_data.size());
    const int index = CurrentIndex();
    const auto update = [count](const Engine::Ptr<Engine::Button>& button, bool interactable) {
        if (!Engine::IsAlive(button))
            return;
        button->SetInteractable(interactable);
        // Without offers both arrows disappear; at either end of the row the arrow stays visible
        // but cannot be pressed. With three offers and index 2, the left one is enabled and the
        // right one is not, as 2 < 2 is false.
        button->gameObject()->SetActive(count > 0);
    };
    update(m_LeftButton.lock(), index > 0);
    update(m_RightButton.lock(), index < count - 1);
}

void OfferScrollerController::JumpTo(int index, float seconds) const
{
    const auto scroller = m_Scroller.lock();
    if (!Engine::IsAlive(scroller) || _data.empty())
        return;
    // With five offers, index 9 becomes 4 and -1 becomes 0. The check for empty data above is
    // needed because std::clamp requires its upper bound not to be below the lower one.
    scroller->JumpToCell(std::clamp(index, 0, static_cast<int>(_data.size()) - 1), 0.5f, 0.5f, seconds);
}

// The index is measured at the click, so a click during a glide counts from the cell then in the
// middle, not from the glide's target.
void OfferScrollerController::OnLeftClicked() { JumpTo(std::max(CurrentIndex() - 1, 0), ARROW_SCROLL_SECONDS); }

void OfferScrollerController::OnRightClicked()
{
    // Without offers this gives -1, which is never used because JumpTo returns first.
    JumpTo(std::min(CurrentIndex() + 1, static_cast<int>(_data.size()) - 1), ARROW_SCROLL_SECONDS);
}

void OfferScrollerController::OnScrolled(Engine::Vector2 /*position*/) { UpdateArrows(); }

void OfferScrollerController::OnCellRecycled(Engine::Ptr<Engine::GameObject> cell)
{
    if (const auto view = cell ? cell->GetComponent<OfferScrollCellView>() : nullptr)
        view->Clear();
}

int OfferScrollerController::GetNumberOfCells(Engine::RecyclingVerticalList& /*list*/)
{
    return static_cast<int>(_data.size());
}

float OfferScrollerController::GetCellViewSize(Engine::RecyclingVerticalList& list, int /*dataIndex*/)
{
    // The index is ignored, as all cells share the template's width.
    return m_Template ? list.GetCellTemplateSize(m_Template).x : 0.0f;
}

Engine::Ptr<Engine::GameObject> OfferScrollerController::GetCellView(Engine::RecyclingVerticalList& list, int dataIndex)
{
    if (!m_Template || dataIndex < 0 || static_cast<size_t>(dataIndex) >= _data.size())
        return nullptr;
    const auto cell = list.GetCellView(m_Template);
    if (!cell)
        return nullptr;
    if (const auto view = cell->GetComponent<OfferScrollCellView>())
        view->SetOffer(_data[static_cast<size_t>(dataIndex)]);
    else if (!_templateReported)
    {
        // Logged once per controller, since the same template would fail again for each further
        // cell.
        _templateReported = true;
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<OfferScrollerController>() + "Cell template '" +
                         m_Template->Name() + "' holds no OfferScrollCellView: its cells stay empty");
    }
    return cell;
}

void OfferScrollerController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    context.ReadReference(fields, "_Template", m_Template);
}

} // namespace Cogfront
