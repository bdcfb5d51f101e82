/*
 * Turns a scroll view's free position into whole pages by mapping page numbers to the view's
 * normalised position and back. A drag stops the running glide, and its end picks a page and hands
 * it to GoToPage, which records the start and target that Update then moves between frame by
 * frame. The page count is read afresh from the content's active children, so children may be
 * switched on or off between calls.
 */
#include "platform/ui/PageSnapScroll.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/AssetLoadContext.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFieldReading.h"
#include "platform/ui/events/PointerEventData.h"

namespace Engine
{

ScrollRect* PageSnapScroll::Scroll() const
{
    ScrollRect* scroll = gameObjectRaw() != nullptr ? gameObjectRaw()->GetComponent<ScrollRect>().get() : nullptr;
    return scroll != nullptr && scroll->IsAlive() ? scroll : nullptr;
}

// Without a scroll view, or with one that scrolls both ways or neither way, the axis is
// horizontal.
bool PageSnapScroll::Horizontal() const
{
    ScrollRect* scroll = Scroll();
    return scroll == nullptr || scroll->horizontal() || !scroll->vertical();
}

int PageSnapScroll::pageCount() const
{
    ScrollRect* scroll = Scroll();
    Ptr<RectTransform> content = scroll != nullptr ? scroll->content() : nullptr;
    if (!Engine::IsAlive(content))
        return 0;
    int count = 0;
    for (int i = 0; i < content->childCount(); ++i)
        if (content->GetChild(i)->gameObject()->activeSelf())
            ++count;
    return count;
}

// Spreads the pages evenly over 0 to 1: of five pages, page 1 lies at 0.25 horizontally and at
// 0.75 vertically. A lone page lies at the start, which also avoids dividing by zero.
float PageSnapScroll::PositionOf(int page) const
{
    const int pages = pageCount();
    const float along = pages > 1 ? static_cast<float>(page) / static_cast<float>(pages - 1) : 0.0f;
    // Vertical views count their pages from the top.
    return Horizontal() ? along : 1.0f - along;
}

float PageSnapScroll::AxisPosition() const
{
    ScrollRect* scroll = Scroll();
    if (scroll == nullptr)
        return 0.0f;
    return Horizontal() ? scroll->horizontalNormalizedPosition() : scroll->verticalNormalizedPosition();
}

void PageSnapScroll::SetAxisPosition(float value)
{
    ScrollRect* scroll = Scroll();
    if (scroll == nullptr)
        return;
    if (Horizontal())
        scroll->SetHorizontalNormalizedPosition(value);
    else
        scroll->SetVerticalNormalizedPosition(value);
}

int PageSnapScroll::NearestPage() const
{
    const int pages = pageCount();
    if (pages <= 1)
        return 0;
    // An elastic view may rest outside 0 to 1 during a drag, so the position is clamped before
    // rounding; with five pages 0.6 gives 2.4, hence page 2.
    float along = std::clamp(AxisPosition(), 0.0f, 1.0f);
    if (!Horizontal())
        along = 1.0f - along;
    return static_cast<int>(std::lround(along * static_cast<float>(pages - 1)));
}

void PageSnapScroll::GoToPage(int page, bool immediate)
{
    const int pages = pageCount();
    page = std::clamp(page, 0, std::max(pages - 1, 0));
    const bool changed = page != _currentPage;
    _currentPage = page;
    _snapFrom = AxisPosition();
    _snapTo = PositionOf(page);
    _snapElapsed = 0.0f;
    _snapping = !immediate && _snapDuration > 0.0f;
    if (!_snapping)
        SetAxisPosition(_snapTo);
    // Dispatched last, so a listener sees the new page and glide state and may call GoToPage
    // itself.
    if (changed)
        _onPageChanged.Dispatch(page);
}

void PageSnapScroll::Update()
{
    if (!_snapping)
        return;
    _snapElapsed += Time::unscaledDeltaTime();
    // Capped at 1 so a long frame cannot overshoot; halfway through the time, the glide has
    // covered 0.75 of the way.
    const float t = std::min(_snapElapsed / _snapDuration, 1.0f);
    // Eases out: fast at first, settling on the page.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    SetAxisPosition(_snapFrom + (_snapTo - _snapFrom) * eased);
    if (t >= 1.0f)
        _snapping = false;
}

void PageSnapScroll::OnBeginDrag(PointerEventData& eventData)
{
    _dragStart = eventData.position();
    _snapping = false;
    _pageAtDragStart = _currentPage;
}

void PageSnapScroll::OnDrag(PointerEventData& eventData) { (void)eventData; }

void PageSnapScroll::OnEndDrag(PointerEventData& eventData)
{
    const Vector2 moved = eventData.position() - _dragStart;
    // Content follows the pointer: a drag towards the start shows the next page.
    const float along = Horizontal() ? -moved.x : moved.y;
    int page = NearestPage();
    // A swipe turns the page only if the drag has not already brought another page nearest, so one
    // drag is not counted twice. With a distance of 50, moving 60 pixels left from page 2 gives
    // page 3; GoToPage clamps a step past either end.
    if (std::fabs(along) >= _swipeDistance && _swipeDistance > 0.0f && page == _pageAtDragStart)
        page += along > 0.0f ? 1 : -1;
    GoToPage(page);
}

void PageSnapScroll::ReadFields(const Json& fields, AssetLoadContext& context)
{
    UiFieldReading::ReadNonNegative(context, fields, "snapDuration", _snapDuration);
    UiFieldReading::ReadNonNegative(context, fields, "swipeDistance", _swipeDistance);
}

} // namespace Engine
