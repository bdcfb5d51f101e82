#pragma once

#include <vector>

#include "core/signals/SignalWithEOF.h"
#include "platform/math/Vector2Int.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Delegate.h"

namespace Cogfront
{

class GridSlotController;

/// The board of the gear machine: width × height slots in index order (x + y × width). It tells the level once at
/// the end of a frame that the board changed, recomputes the action gears' speed previews at the end of the next,
/// switches the gears on for battles and off for build phases, and answers cell and index questions.
class GridController : public Engine::MonoBehaviour
{
public:
    GridController();
    ~GridController() override;

    /// "_Slots", in index order.
    const std::vector<Engine::Ptr<GridSlotController>>& Slots() const { return m_Slots; }
    /// "_GridSize": width and height.
    Engine::Vector2Int GridSize() const { return m_GridSize; }
    /// Dispatched at the end of every frame in which a slot's gear changed.
    Vesk::Core::Utils::SignalWithEOF<>& OnGridChangedSignal() { return _onGridChangedSignal; }

    /// Lays the grid out as the editor does: `slots` (width × height, index order) get their cells, their four
    /// neighbours (none outside the grid) and their checkerboard sense.
    void SetSlots(Engine::Vector2Int gridSize, std::vector<Engine::Ptr<GridSlotController>> slots);

    /// At each level start: the previews once, then the end-of-frame preview, the slots' change relays and the
    /// drag highlights.
    void Initialize();
    /// The slot at `position`: false and none outside the grid.
    bool TryGetSlot(Engine::Vector2Int position, Engine::Ptr<GridSlotController>& slot) const;
    /// The first empty slot in index order: false and none on a full grid.
    bool TryGetFreeSlot(Engine::Ptr<GridSlotController>& slot) const;
    Engine::Vector2Int GetPositionFromIndex(int32_t index) const;
    int32_t GetIndexFromPosition(Engine::Vector2Int position) const;
    /// Switches on every held gear, sources only when `includeSource`.
    void EnableGearBehaviours(bool includeSource);
    /// Switches off every held gear, sources only when `includeSource`.
    void DisableGearBehaviours(bool includeSource);
    /// Every grid slot's dragging highlight on, while a gear is dragged.
    void OnStartDragging();
    /// And off again.
    void OnEndDragging();
    /// Recomputes the speed preview of every action gear from the connected groups of the grid.
    void OnGridChanged();

private:
    void QueueGridChanged();

    Engine::Vector2Int m_GridSize;
    std::vector<Engine::Ptr<GridSlotController>> m_Slots;
    Vesk::Core::Utils::SignalWithEOF<> _onGridChangedSignal;
    Engine::Delegate<void()> _queueGridChanged;
};

} // namespace Cogfront
