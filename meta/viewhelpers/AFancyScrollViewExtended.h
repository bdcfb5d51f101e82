#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/assets/Prefab.h"
#include "platform/math/Mathf.h"
#include "platform/object/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "platform/ui/IRecyclingListDataSource.h"
#include "platform/ui/RecyclingVerticalList.h"
#include "platform/ui/Scroller.h"

namespace Cogfront::Entities::View::General::Scripts
{

/// A list of cells on the recycling list, moved by a snapping scroller: the cell nearest to the scroller's position
/// (halves to even) is the current one, told on every change. Subclasses fill the cells.
template <class TCellData, class TCellDisplay>
class AFancyScrollViewExtended : public Engine::MonoBehaviour, public Engine::IRecyclingListDataSource
{
public:
    /// Seconds a tweened jump lasts.
    static constexpr float kJumpDuration = 0.5f;

    Engine::Weak<Engine::Scroller> m_Scroller;
    /// The base list of cells.
    Engine::Weak<Engine::RecyclingVerticalList> m_List;
    /// A template whose root holds a TCellDisplay.
    Engine::Ptr<Engine::Prefab> m_CellDisplayTemplate;

    AFancyScrollViewExtended()
        : _onScrolled(Engine::Signal<float>::Callback::Bind(this, &AFancyScrollViewExtended::OnScrolled))
    {
    }
    ~AFancyScrollViewExtended() override
    {
        if (const auto scroller = m_Scroller.lock())
            scroller->onValueChanged().RemoveListener(_onScrolled);
    }

    /// Dispatched with the current cell's item when the current cell changes.
    Engine::Signal<TCellData>& CurrentCellChanged() { return _currentCellChanged; }
    int CurrentCellIndex() const { return _currentCellIndex; }
    /// The current cell's item; none when the index lies outside the items.
    const TCellData* CurrentCellData() const
    {
        return _currentCellIndex >= 0 && _currentCellIndex < static_cast<int>(_items.size())
                   ? &_items[static_cast<size_t>(_currentCellIndex)]
                   : nullptr;
    }
    /// Stores a new index and tells its item; the same index does nothing.
    void SetCurrentCellIndex(int index)
    {
        if (index == _currentCellIndex)
            return;
        _currentCellIndex = index;
        if (const TCellData* data = CurrentCellData())
            _currentCellChanged.Dispatch(*data);
    }
    /// The cell template.
    const Engine::Ptr<Engine::Prefab>& CellTemplate() const { return m_CellDisplayTemplate; }
    const std::vector<TCellData>& Items() const { return _items; }

    /// Sets the list up with the cell template and this view as its source, and follows the scroller.
    void Initialize()
    {
        if (const auto list = m_List.lock(); Engine::IsAlive(list))
        {
            list->SetRowTemplate(m_CellDisplayTemplate);
            list->SetDataSource(std::dynamic_pointer_cast<Engine::IRecyclingListDataSource>(shared_from_this()));
        }
        if (const auto scroller = m_Scroller.lock(); Engine::IsAlive(scroller))
        {
            scroller->onValueChanged().RemoveListener(_onScrolled);
            scroller->onValueChanged().AddListener(_onScrolled);
        }
        _currentCellIndex = 0;
    }
    /// New contents for the list and their count for the scroller.
    void UpdateData(std::vector<TCellData> items)
    {
        _items = std::move(items);
        if (const auto list = m_List.lock(); Engine::IsAlive(list))
            list->ReloadData(true);
        if (const auto scroller = m_Scroller.lock(); Engine::IsAlive(scroller))
            scroller->SetTotalCount(static_cast<int>(_items.size()));
    }
    /// Glides to the cell (the index follows the scroller), or sets the index and moves there at once.
    void JumpToCell(int cellIndex, bool tween)
    {
        const auto scroller = m_Scroller.lock();
        if (tween)
        {
            if (Engine::IsAlive(scroller))
                scroller->ScrollTo(static_cast<float>(cellIndex), kJumpDuration);
            return;
        }
        SetCurrentCellIndex(cellIndex);
        if (Engine::IsAlive(scroller))
            scroller->SetPosition(static_cast<float>(cellIndex));
    }
    /// Jumps to the first cell whose item satisfies `predicate`; false when none does.
    bool TryJumpToFirstCell(const std::function<bool(const TCellData&)>& predicate, bool tween)
    {
        for (int index = 0; index < static_cast<int>(_items.size()); ++index)
            if (predicate(_items[static_cast<size_t>(index)]))
            {
                JumpToCell(index, tween);
                return true;
            }
        return false;
    }
    /// Jumps to the last cell whose item satisfies `predicate`; false when none does.
    bool TryJumpToLastCell(const std::function<bool(const TCellData&)>& predicate, bool tween)
    {
        for (int index = static_cast<int>(_items.size()) - 1; index >= 0; --index)
            if (predicate(_items[static_cast<size_t>(index)]))
            {
                JumpToCell(index, tween);
                return true;
            }
        return false;
    }

    int GetRowCount(Engine::RecyclingVerticalList& /*list*/) override { return static_cast<int>(_items.size()); }
    float GetRowHeight(Engine::RecyclingVerticalList& /*list*/, int dataIndex) override
    {
        return CellHeight(dataIndex);
    }
    void SetRow(Engine::RecyclingVerticalList& /*list*/, const Engine::Ptr<Engine::GameObject>& row,
                int dataIndex) override
    {
        if (dataIndex < 0 || dataIndex >= static_cast<int>(_items.size()))
            return;
        if (const auto display = row->GetComponent<TCellDisplay>())
            UpdateCell(*display, _items[static_cast<size_t>(dataIndex)], dataIndex);
    }

protected:
    /// Fills one cell.
    virtual void UpdateCell(TCellDisplay& display, const TCellData& data, int index) = 0;
    /// The length of one cell along the list, in the list content's units: the cell template's, measured once by
    /// the list.
    virtual float CellHeight(int /*index*/)
    {
        const auto list = m_List.lock();
        if (!Engine::IsAlive(list))
            return 0.0f;
        const Engine::Vector2 size = list->GetCellTemplateSize(m_CellDisplayTemplate);
        return list->horizontal() ? size.x : size.y;
    }

private:
    void OnScrolled(float position)
    {
        if (const auto list = m_List.lock(); Engine::IsAlive(list))
            list->UpdatePosition(position);
        if (_items.empty())
            return;
        SetCurrentCellIndex(std::clamp(Engine::Mathf::RoundToInt(position), 0, static_cast<int>(_items.size()) - 1));
    }

    Engine::Signal<TCellData> _currentCellChanged;
    Engine::Signal<float>::Callback _onScrolled;
    std::vector<TCellData> _items;
    int _currentCellIndex = -1;
};

} // namespace Cogfront::Entities::View::General::Scripts
