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

ScrollRect* RecyclingVerticalList::Scroll() const
{
    Ptr<ScrollRect> scroll = _scroll.lock();
    return Engine::IsAlive(scroll) ? scroll.get() : nullptr;
}

void RecyclingVerticalList::SetDataSource(const Ptr<IRecyclingListDataSource>& source)
{
    _dataSource = source;
    ReloadData(false);
}

float RecyclingVerticalList::ViewportHeight() const
{
    ScrollRect* scroll = Scroll();
    if (scroll == nullptr)
        return 0.0f;
    Ptr<RectTransform> view = scroll->viewport();
    if (!Engine::IsAlive(view))
        view = scroll->rectTransform();
    return Engine::IsAlive(view) ? view->rect().height() : 0.0f;
}

float RecyclingVerticalList::ContentHeight() const
{
    if (_rowStarts.empty())
        return _topInset + _bottomInset;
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

float RecyclingVerticalList::scrollPosition() const
{
    ScrollRect* scroll = Scroll();
    const float hidden = ContentHeight() - ViewportHeight();
    if (scroll == nullptr || !(hidden > 0.0f))
        return 0.0f;
    return hidden * (1.0f - scroll->verticalNormalizedPosition());
}

void RecyclingVerticalList::SetScrollPosition(float position)
{
    ScrollRect* scroll = Scroll();
    if (scroll == nullptr || !std::isfinite(position))
        return;
    const float hidden = ContentHeight() - ViewportHeight();
    const float normalized = hidden > 0.0f ? 1.0f - std::clamp(position, 0.0f, hidden) / hidden : 1.0f;
    scroll->SetVerticalNormalizedPosition(normalized);
    Refresh();
}

void RecyclingVerticalList::JumpToRow(int dataIndex) { SetScrollPosition(GetRowStartPosition(dataIndex)); }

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

void RecyclingVerticalList::ReloadData(bool keepPosition)
{
    const float kept = keepPosition ? scrollPosition() : 0.0f;
    _rowStarts.clear();
    _rowHeights.clear();
    if (Ptr<IRecyclingListDataSource> source = dataSource())
    {
        int count = 0;
        Detail::Guarded([&] { count = source->GetRowCount(*this); });
        float start = _topInset;
        for (int index = 0; index < count; ++index)
        {
            float height = 0.0f;
            Detail::Guarded([&] { height = source->GetRowHeight(*this, index); });
            _rowStarts.push_back(start);
            _rowHeights.push_back(UsableHeight(height));
            start += _rowHeights.back() + _spacing;
        }
    }
    // Every row is filled again: the data behind an index may have changed.
    for (const BuiltRow& built : std::exchange(_built, {}))
        if (Ptr<GameObject> row = built.Row.lock(); Engine::IsAlive(row))
            TakeBack(row);
    ScrollRect* scroll = Scroll();
    Ptr<RectTransform> content = scroll != nullptr ? scroll->content() : nullptr;
    if (!Engine::IsAlive(content))
    {
        ENGINE_LOGF_WARNING("RecyclingVerticalList '{}': no scroll view with a content to fill", Name());
        return;
    }
    content->SetAnchorMin(Vector2(0.0f, 1.0f));
    content->SetAnchorMax(Vector2(1.0f, 1.0f));
    content->SetPivot(Vector2(0.5f, 1.0f));
    content->SetSizeDelta(Vector2(0.0f, ContentHeight()));
    SetScrollPosition(kept);
}

void RecyclingVerticalList::TakeBack(const Ptr<GameObject>& row)
{
    row->SetActive(false);
    _free.push_back(row);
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
    return Instantiate(_rowTemplate, scroll->content());
}

void RecyclingVerticalList::Refresh()
{
    ScrollRect* scroll = Scroll();
    Ptr<IRecyclingListDataSource> source = dataSource();
    if (_refreshing || scroll == nullptr || !Engine::IsAlive(scroll->content()))
        return;
    _refreshing = true;
    const float top = scrollPosition();
    const float bottom = top + ViewportHeight();
    const auto inView = [&](int index) {
        return _rowStarts[index] + _rowHeights[index] > top && _rowStarts[index] < bottom;
    };
    std::erase_if(_built, [&](const BuiltRow& built) {
        Ptr<GameObject> row = built.Row.lock();
        if (!Engine::IsAlive(row))
            return true;
        if (built.DataIndex < rowCount() && inView(built.DataIndex) && source)
            return false;
        TakeBack(row);
        return true;
    });
    // The first row in view, found by halving: rows lie in order.
    const auto first = std::upper_bound(_rowStarts.begin(), _rowStarts.end(), top);
    int index = first == _rowStarts.begin() ? 0 : static_cast<int>(first - _rowStarts.begin()) - 1;
    for (; source && index < rowCount() && _rowStarts[index] < bottom; ++index)
    {
        if (!inView(index) || GetBuiltRow(index))
            continue;
        Ptr<GameObject> row = MakeRow();
        if (!row)
            break;
        Ptr<RectTransform> rect = row->GetComponent<RectTransform>();
        if (!rect)
            rect = row->AddComponent<RectTransform>();
        rect->SetAnchorMin(Vector2(0.0f, 1.0f));
        rect->SetAnchorMax(Vector2(1.0f, 1.0f));
        rect->SetPivot(Vector2(0.5f, 1.0f));
        rect->SetSizeDelta(Vector2(0.0f, _rowHeights[index]));
        rect->SetAnchoredPosition(Vector2(0.0f, -_rowStarts[index]));
        row->SetActive(true);
        _built.push_back(BuiltRow{index, row});
        Detail::Guarded([&] { source->SetRow(*this, row, index); });
    }
    _refreshing = false;
}

void RecyclingVerticalList::ReadFields(const Json& fields, AssetLoadContext& context)
{
    context.ReadNonNegative(fields, "topInset", _topInset);
    context.ReadNonNegative(fields, "bottomInset", _bottomInset);
    context.ReadNonNegative(fields, "spacing", _spacing);
}

} // namespace Engine
