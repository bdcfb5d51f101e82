/*
 * Shows a long list with few row objects by laying out all rows as numbers and building objects
 * just for those in view. ReloadData asks the source for the count and sizes, fills the start and
 * height tables, sizes the content and scrolls, which ends in Refresh. Refresh compares the tables
 * with the viewport, takes back rows that left and has Build place the missing ones. Objects taken
 * back wait inactive in a shared free list, from which MakeRow serves data sources and GetCellView
 * serves cell sources. Scrolling by the user reaches Refresh through the scroll view's listener,
 * jumps and glides through MoveTo.
 */
#include "platform/ui/RecyclingVerticalList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/CallbackGuard.h"
#include "platform/diagnostics/Log.h"
#include "platform/json/Json.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/RectTransform.h"
#include "platform/runtime/Time.h"
#include "platform/ui/IRecyclingListCellSource.h"
#include "platform/ui/IRecyclingListDataSource.h"
#include "platform/ui/ScrollRect.h"

namespace Engine
{

namespace
{
// A height the data source answered that cannot be laid out counts as 0.
float UsableHeight(float height) { return std::isfinite(height) && height > 0.0f ? height : 0.0f; }
} // namespace

RecyclingVerticalList::RecyclingVerticalList() = default;

RecyclingVerticalList::~RecyclingVerticalList() = default;

void RecyclingVerticalList::Awake()
{
    _scroll = GetComponent<ScrollRect>();
    // A weak self: the scroll view may outlive the list.
    Weak<RecyclingVerticalList> self = SharedAs<RecyclingVerticalList>();
    // Kept in a member because OnDisable must remove the same callback that OnEnable added.
    _onScrolled = Signal<Vector2>::Callback([self](Vector2) {
        if (Ptr<RecyclingVerticalList> list = self.lock(); Engine::IsAlive(list))
            list->Refresh();
    });
}

void RecyclingVerticalList::OnEnable()
{
    if (ScrollRect* scroll = Scroll())
        scroll->onValueChanged().AddListener(_onScrolled);
}

void RecyclingVerticalList::OnDisable()
{
    if (ScrollRect* scroll = Scroll())
        scroll->onValueChanged().RemoveListener(_onScrolled);
}

// Locking alone is not enough, since a destroyed component can still be held by a pointer
// elsewhere. The raw pointer is meant for use within the call and should not be stored.
ScrollRect* RecyclingVerticalList::Scroll() const
{
    Ptr<ScrollRect> scroll = _scroll.lock();
    return Engine::IsAlive(scroll) ? scroll.get() : nullptr;
}

void RecyclingVerticalList::SetDataSource(const Ptr<IRecyclingListDataSource>& source)
{
    _dataSource = source;
    // At most one kind of source is set at a time; ReloadData and Build would otherwise prefer the
    // data source.
    _cellSource.reset();
    ReloadData(false);
}

void RecyclingVerticalList::SetCellSource(const Ptr<IRecyclingListCellSource>& source)
{
    _cellSource = source;
    _dataSource.reset();
    ReloadData(false);
}

// The viewport's extent along the scrolling axis, so its width in a horizontal list. Falls back to
// the scroll view's own rectangle when no viewport is set.
float RecyclingVerticalList::ViewportHeight() const
{
    ScrollRect* scroll = Scroll();
    if (scroll == nullptr)
        return 0.0f;
    Ptr<RectTransform> view = scroll->viewport();
    if (!Engine::IsAlive(view))
        view = scroll->rectTransform();
    if (!Engine::IsAlive(view))
        return 0.0f;
    return _horizontal ? view->rect().width() : view->rect().height();
}

float RecyclingVerticalList::ContentHeight() const
{
    if (_rowStarts.empty())
        return _topInset + _bottomInset;
    // No spacing follows the last row: with top inset 10, heights 100 and 50, spacing 5 and bottom
    // inset 20, the rows start at 10 and 115 and the content is 185 long.
    return _rowStarts.back() + _rowHeights.back() + _bottomInset;
}

float RecyclingVerticalList::GetRowStartPosition(int dataIndex) const
{
    return dataIndex >= 0 && dataIndex < rowCount() ? _rowStarts[dataIndex] : 0.0f;
}

float RecyclingVerticalList::GetRowEndPosition(int dataIndex) const
{
    return dataIndex >= 0 && dataIndex < rowCount() ? _rowStarts[dataIndex] + _rowHeights[dataIndex] : 0.0f;
}

float RecyclingVerticalList::normalizedScrollPosition() const
{
    ScrollRect* scroll = Scroll();
    // The part of the content that does not fit the viewport; when it is zero or less nothing
    // scrolls, and returning early avoids dividing by it elsewhere in the position arithmetic.
    const float hidden = ContentHeight() - ViewportHeight();
    if (scroll == nullptr || !(hidden > 0.0f))
        return 0.0f;
    // The scroll view counts a vertical position from the bottom, a horizontal one from the left.
    const float normalized =
        _horizontal ? scroll->horizontalNormalizedPosition() : 1.0f - scroll->verticalNormalizedPosition();
    return std::isfinite(normalized) ? std::clamp(normalized, 0.0f, 1.0f) : 0.0f;
}

void RecyclingVerticalList::SetNormalizedScrollPosition(float value)
{
    if (std::isfinite(value))
        SetScrollPosition(std::clamp(value, 0.0f, 1.0f) * std::max(ContentHeight() - ViewportHeight(), 0.0f));
}

float RecyclingVerticalList::scrollPosition() const
{
    return normalizedScrollPosition() * std::max(ContentHeight() - ViewportHeight(), 0.0f);
}

void RecyclingVerticalList::SetScrollPosition(float position)
{
    // Any explicit scroll ends a glide, which would otherwise pull the view back at the next
    // Update. Update itself goes through MoveTo for that reason.
    _tweening = false;
    MoveTo(position);
}

void RecyclingVerticalList::MoveTo(float position)
{
    ScrollRect* scroll = Scroll();
    if (scroll == nullptr || !std::isfinite(position))
        return;
    const float hidden = ContentHeight() - ViewportHeight();
    // With 800 units hidden, position 200 gives 0.25, which a vertical scroll view receives as
    // 0.75 because it counts from the bottom.
    const float fraction = hidden > 0.0f ? std::clamp(position, 0.0f, hidden) / hidden : 0.0f;
    if (_horizontal)
        scroll->SetHorizontalNormalizedPosition(fraction);
    else
        scroll->SetVerticalNormalizedPosition(1.0f - fraction);
    // Called directly as well as through the listener, because the listener is detached while the
    // list is disabled.
    Refresh();
}

// An index outside the rows has start position 0 and so scrolls to the top, whereas JumpToCell
// ignores such an index.
void RecyclingVerticalList::JumpToRow(int dataIndex) { SetScrollPosition(GetRowStartPosition(dataIndex)); }

void RecyclingVerticalList::JumpToCell(int dataIndex, float listOffset, float cellOffset, float tweenSeconds)
{
    if (dataIndex < 0 || dataIndex >= rowCount() || !std::isfinite(listOffset) || !std::isfinite(cellOffset))
        return;
    // Lines up a point of the cell with a point of the viewport: for a cell starting at 500 with
    // height 100 in a viewport of 400, offsets of 0.5 each give 500 + 50 - 200 = 350, which
    // centres it.
    const float target = _rowStarts[dataIndex] + cellOffset * _rowHeights[dataIndex] - listOffset * ViewportHeight();
    const float hidden = std::max(ContentHeight() - ViewportHeight(), 0.0f);
    if (!(tweenSeconds > 0.0f) || !std::isfinite(tweenSeconds))
    {
        SetScrollPosition(target);
        return;
    }
    _tweenFrom = scrollPosition();
    // Clamped before the glide starts; otherwise the view would reach the content's end early and
    // stand still for the remaining time.
    _tweenTo = std::clamp(target, 0.0f, hidden);
    _tweenSeconds = tweenSeconds;
    _tweenElapsed = 0.0f;
    _tweening = true;
}

void RecyclingVerticalList::Update()
{
    if (!_tweening)
        return;
    _tweenElapsed += Time::unscaledDeltaTime();
    // JumpToCell starts a glide only with a positive duration, so this division is defined. The
    // motion is linear, and the cap at 1 makes the last step land on the target.
    const float t = std::min(_tweenElapsed / _tweenSeconds, 1.0f);
    MoveTo(_tweenFrom + (_tweenTo - _tweenFrom) * t);
    if (t >= 1.0f)
        _tweening = false;
}

void RecyclingVerticalList::UpdatePosition(float rowPosition)
{
    const int rows = rowCount();
    if (rows == 0 || !std::isfinite(rowPosition))
    {
        SetScrollPosition(0.0f);
        return;
    }
    const int row = std::clamp(Mathf::FloorToInt(rowPosition), 0, rows - 1);
    const float start = GetRowStartPosition(row);
    // The last row has no successor, so its own end plus the spacing stands in for the next start.
    // With rows of 100, spacing 10 and no inset, position 2.25 gives 220 + 0.25 * 110 = 247.5.
    const float next = row + 1 < rows ? GetRowStartPosition(row + 1) : GetRowEndPosition(row) + _spacing;
    SetScrollPosition(start + (rowPosition - static_cast<float>(row)) * (next - start));
}

Ptr<GameObject> RecyclingVerticalList::GetBuiltRow(int dataIndex) const
{
    for (const BuiltRow& built : _built)
        if (built.DataIndex == dataIndex)
            if (Ptr<GameObject> row = built.Row.lock(); Engine::IsAlive(row))
                return row;
    return nullptr;
}

void RecyclingVerticalList::ReloadDataKeepingNormalizedPosition()
{
    // Read before the reload replaces the row tables. At 0.5 with 1000 units hidden the view
    // stands at 500; if the new data hides 2000, it moves to 1000.
    const float kept = normalizedScrollPosition();
    ReloadData(false);
    SetNormalizedScrollPosition(kept);
}

void RecyclingVerticalList::ReloadData(bool keepPosition)
{
    // Must be read before the tables are cleared, because scrollPosition derives the distance from
    // the content's current length.
    const float kept = keepPosition ? scrollPosition() : 0.0f;
    _tweening = false;
    _rowStarts.clear();
    _rowHeights.clear();
    const Ptr<IRecyclingListDataSource> rows = dataSource();
    const Ptr<IRecyclingListCellSource> cells = cellSource();
    int count = 0;
    // The count and each height start at 0, so a callback that ends without assigning leaves an
    // empty list or a row of no height.
    if (rows)
        Detail::Guarded([&] { count = rows->GetRowCount(*this); });
    else if (cells)
        Detail::Guarded([&] { count = cells->GetNumberOfCells(*this); });
    float start = _topInset;
    for (int index = 0; index < count; ++index)
    {
        float height = 0.0f;
        if (rows)
            Detail::Guarded([&] { height = rows->GetRowHeight(*this, index); });
        else
            Detail::Guarded([&] { height = cells->GetCellViewSize(*this, index); });
        // Both tables grow together and stay the same length, which the index checks against
        // rowCount rely on.
        _rowStarts.push_back(start);
        _rowHeights.push_back(UsableHeight(height));
        start += _rowHeights.back() + _spacing;
    }
    // Every row is filled again: the data behind an index may have changed.
    for (const BuiltRow& built : std::exchange(_built, {}))
        if (Ptr<GameObject> row = built.Row.lock(); Engine::IsAlive(row))
            TakeBack(row);
    // The tables are complete by now even if there is no content, so row positions can be queried
    // although no row is built.
    ScrollRect* scroll = Scroll();
    Ptr<RectTransform> content = scroll != nullptr ? scroll->content() : nullptr;
    if (!Engine::IsAlive(content))
    {
        ENGINE_LOGF_WARNING("RecyclingVerticalList '{}': no scroll view with a content to fill", Name());
        return;
    }
    if (_horizontal)
    {
        content->SetAnchorMin(Vector2(0.0f, 0.0f));
        content->SetAnchorMax(Vector2(0.0f, 1.0f));
        content->SetPivot(Vector2(0.0f, 0.5f));
        content->SetSizeDelta(Vector2(ContentHeight(), 0.0f));
    }
    else
    {
        // Anchored along the top edge and stretched across the width: a size delta of 0 means the
        // parent's full width, while the vertical delta is the height itself. The top pivot makes
        // the content grow downwards.
        content->SetAnchorMin(Vector2(0.0f, 1.0f));
        content->SetAnchorMax(Vector2(1.0f, 1.0f));
        content->SetPivot(Vector2(0.5f, 1.0f));
        content->SetSizeDelta(Vector2(0.0f, ContentHeight()));
    }
    // Clamps the kept distance if the content became shorter, and builds the rows in view through
    // MoveTo and Refresh.
    SetScrollPosition(kept);
}

void RecyclingVerticalList::TakeBack(const Ptr<GameObject>& row)
{
    row->SetActive(false);
    // Put on the free list before the dispatch, so a listener that asks for a cell may already be
    // given this one.
    _free.push_back(row);
    Detail::Guarded([&] { _onCellRecycled.Dispatch(row); });
}

Ptr<GameObject> RecyclingVerticalList::GetCellView(const Ptr<Prefab>& cellTemplate)
{
    ScrollRect* scroll = Scroll();
    if (!Engine::IsAlive(cellTemplate) || scroll == nullptr || !Engine::IsAlive(scroll->content()))
    {
        ENGINE_LOGF_ERROR("RecyclingVerticalList '{}': no cell template or no content to make a cell in", Name());
        return nullptr;
    }
    // Dead entries go first, so the search below looks up the prefab of living cells only.
    std::erase_if(_free, [](const Weak<GameObject>& cell) { return !Engine::IsAlive(cell.lock()); });
    // Cells of other templates stay on the list, since a cell source may mix several; MakeRow,
    // which serves a single template, destroys them instead.
    const auto recycled = std::find_if(_free.begin(), _free.end(), [&](const Weak<GameObject>& cell) {
        return PrefabOf(cell.lock()) == cellTemplate;
    });
    Ptr<GameObject> cell;
    if (recycled != _free.end())
    {
        cell = recycled->lock();
        _free.erase(recycled);
    }
    else
        cell = Instantiate(cellTemplate, scroll->content());
    if (cell)
        cell->SetActive(true);
    return cell;
}

Ptr<GameObject> RecyclingVerticalList::MakeRow()
{
    while (!_free.empty())
    {
        Ptr<GameObject> row = _free.back().lock();
        _free.pop_back();
        if (Engine::IsAlive(row) && PrefabOf(row) == _rowTemplate)
            return row;
        if (Engine::IsAlive(row))
            Destroy(row); // made from an earlier template
    }
    if (!Engine::IsAlive(_rowTemplate))
    {
        ENGINE_LOGF_ERROR("RecyclingVerticalList '{}': no row template to make rows from", Name());
        return nullptr;
    }
    ScrollRect* scroll = Scroll();
    // The scroll view is used unchecked here: Build is reached from Refresh, which has already
    // tested it and its content.
    return Instantiate(_rowTemplate, scroll->content());
}

Vector2 RecyclingVerticalList::GetCellTemplateSize(const Ptr<Prefab>& cellTemplate)
{
    if (!Engine::IsAlive(cellTemplate))
        return Vector2(0.0f, 0.0f);
    // A prefab that is gone locks to null and cannot match, as the template was found alive above.
    for (const auto& [measured, size] : _templateSizes)
        if (measured.lock() == cellTemplate)
            return size;
    Ptr<GameObject> cell = GetCellView(cellTemplate);
    if (!cell)
        return Vector2(0.0f, 0.0f);
    // Read before the cell is first laid out, which sets its size.
    Ptr<RectTransform> rect = cell->GetComponent<RectTransform>();
    const Vector2 size = rect ? Vector2(rect->rect().width(), rect->rect().height()) : Vector2(0.0f, 0.0f);
    cell->SetActive(false);
    // Goes straight to the free list rather than through TakeBack, so measuring a template does
    // not raise onCellRecycled.
    _free.push_back(cell);
    _templateSizes.emplace_back(cellTemplate, size);
    return size;
}

void RecyclingVerticalList::Refresh()
{
    ScrollRect* scroll = Scroll();
    const bool hasSource = dataSource() || cellSource();
    // Source callbacks and listeners run inside this method and may scroll or reload; the flag
    // turns their nested refreshes into no-ops, so rows are not built twice over.
    if (_refreshing || scroll == nullptr || !Engine::IsAlive(scroll->content()))
        return;
    _refreshing = true;
    const float top = scrollPosition();
    const float bottom = top + ViewportHeight();
    const auto inView = [&](int index) {
        // Strict on both sides: a row that merely touches the viewport's edge is not built.
        return _rowStarts[index] + _rowHeights[index] > top && _rowStarts[index] < bottom;
    };
    std::vector<Ptr<GameObject>> leaving;
    std::erase_if(_built, [&](const BuiltRow& built) {
        Ptr<GameObject> row = built.Row.lock();
        if (!Engine::IsAlive(row))
            return true;
        if (built.DataIndex < rowCount() && inView(built.DataIndex) && hasSource)
            return false;
        leaving.push_back(std::move(row));
        return true;
    });
    // Taken back after the walk: a recycle listener may reload the list.
    for (const Ptr<GameObject>& row : leaving)
        TakeBack(row);
    // The first row in view, found by halving: rows lie in order.
    const auto first = std::upper_bound(_rowStarts.begin(), _rowStarts.end(), top);
    int index = first == _rowStarts.begin() ? 0 : static_cast<int>(first - _rowStarts.begin()) - 1;
    for (; index < rowCount() && _rowStarts[index] < bottom; ++index)
    {
        if (!inView(index) || GetBuiltRow(index))
            continue;
        // False means no row can be made at all, for example without a template, so stopping here
        // logs the error once per refresh instead of once per row.
        if (!Build(index))
            break;
    }
    _refreshing = false;
}

bool RecyclingVerticalList::Build(int index)
{
    if (Ptr<IRecyclingListDataSource> rows = dataSource())
    {
        Ptr<GameObject> row = MakeRow();
        if (!row)
            return false;
        Place(row, index);
        row->SetActive(true);
        // Recorded before the source fills it, so GetBuiltRow already finds the row from within
        // SetRow.
        _built.push_back(BuiltRow{index, row});
        Detail::Guarded([&] { rows->SetRow(*this, row, index); });
        return true;
    }
    Ptr<IRecyclingListCellSource> cells = cellSource();
    if (!cells)
        return false;
    Ptr<GameObject> cell;
    Detail::Guarded([&] { cell = cells->GetCellView(*this, index); });
    // A source that has nothing for this index leaves a gap; the next index may still have a cell.
    if (!Engine::IsAlive(cell))
        return true;
    ScrollRect* scroll = Scroll();
    // The source may hand over a cell it made itself under another parent; Place needs the content
    // as parent for its anchors and offsets to hold.
    if (cell->transform()->parent() != scroll->content())
        cell->transform()->SetParent(scroll->content(), false);
    Place(cell, index);
    cell->SetActive(true);
    _built.push_back(BuiltRow{index, cell});
    return true;
}

void RecyclingVerticalList::Place(const Ptr<GameObject>& row, int index)
{
    Ptr<RectTransform> rect = row->GetComponent<RectTransform>();
    if (!rect)
        rect = row->AddComponent<RectTransform>();
    if (_horizontal)
    {
        rect->SetAnchorMin(Vector2(0.0f, 0.0f));
        rect->SetAnchorMax(Vector2(0.0f, 1.0f));
        rect->SetPivot(Vector2(0.0f, 0.5f));
        rect->SetSizeDelta(Vector2(_rowHeights[index], 0.0f));
        rect->SetAnchoredPosition(Vector2(_rowStarts[index], 0.0f));
        return;
    }
    rect->SetAnchorMin(Vector2(0.0f, 1.0f));
    rect->SetAnchorMax(Vector2(1.0f, 1.0f));
    rect->SetPivot(Vector2(0.5f, 1.0f));
    rect->SetSizeDelta(Vector2(0.0f, _rowHeights[index]));
    // Local y points up while starts are measured downwards, hence the sign: a row starting at 110
    // sits at y = -110.
    rect->SetAnchoredPosition(Vector2(0.0f, -_rowStarts[index]));
}

// Changes just the layout settings; the row tables and the content's size follow at the next
// ReloadData.
void RecyclingVerticalList::ReadFields(const Json& fields, AssetLoadContext& context)
{
    context.ReadNonNegative(fields, "topInset", _topInset);
    context.ReadNonNegative(fields, "bottomInset", _bottomInset);
    context.ReadNonNegative(fields, "spacing", _spacing);
    context.Read(fields, "horizontal", _horizontal);
}

} // namespace Engine
