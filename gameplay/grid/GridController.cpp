/*
 * Owns the slots of the board, wires them to their neighbours and works out the speed previews of
 * the action gears. `SetSlots` has to come before `Initialize`, which attaches to the slots
 * present at that time. From then on a slot's gear change runs `QueueGridChanged`, which asks for
 * an end-of-frame dispatch, and `OnGridChanged` recomputes all previews from the connected groups.
 * Cell and index conversions share the width in `m_GridSize`, so size and slots must belong
 * together.
 */
#include "gameplay/grid/GridController.h"

#include <algorithm>

#include "core/globalmanager/SignalExtensions.h"
#include "gameplay/gears/AGearSpeedModifier.h"
#include "gameplay/gears/ActionGearController.h"
#include "gameplay/gears/SourceGearController.h"
#include "gameplay/grid/GridHelpers.h"
#include "gameplay/grid/GridSlotController.h"

namespace Cogfront
{

GridController::GridController() = default;
GridController::~GridController() = default;

void GridController::SetSlots(Engine::Vector2Int gridSize, std::vector<Engine::Ptr<GridSlotController>> slots)
{
    m_GridSize = gridSize;
    m_Slots = std::move(slots);
    // Size and slots are both stored before this loop, because the position and neighbour lookups
    // below read them.
    for (int32_t index = 0; index < static_cast<int32_t>(m_Slots.size()); ++index)
    {
        const Engine::Vector2Int position = GetPositionFromIndex(index);
        // Starts out as all nulls with one entry per direction. Missing neighbours stay null
        // instead of being left out, so the entry's index still tells the direction; the corner
        // (0,0) has null at `Bottom` and `Left`.
        std::vector<GridSlotController*> neighbours(GridNeighbourUtils::GRID_NEIGHBOUR_OFFSET_COORDS.size());
        for (size_t direction = 0; direction < neighbours.size(); ++direction)
        {
            Engine::Ptr<GridSlotController> neighbour;
            if (TryGetSlot(position + GridNeighbourUtils::GRID_NEIGHBOUR_OFFSET_COORDS[direction], neighbour))
                neighbours[direction] = neighbour.get();
        }
        m_Slots[static_cast<size_t>(index)]->Initialize(position, std::move(neighbours));
    }
}

void GridController::Initialize()
{
    // Gears already on the board get their previews now, without waiting for a first change.
    OnGridChanged();
    _onGridChangedSignal.AddEOFListener(Engine::Delegate<void()>::Bind(this, &GridController::OnGridChanged));
    // Made once and kept, so a later `Initialize` gives the slots the same delegate. It is bound
    // weakly, so the slots do not keep the grid alive through it.
    if (!_queueGridChanged)
        _queueGridChanged =
            Engine::Delegate<void()>::BindWeak(SharedAs<GridController>(), &GridController::QueueGridChanged);
    for (const Engine::Ptr<GridSlotController>& slot : m_Slots)
        slot->OnGearChanged().AddListener(_queueGridChanged);
}

void GridController::QueueGridChanged()
{
    Vesk::Core::GlobalManager::SignalExtensions::DispatchOnEOF(_onGridChangedSignal);
}

bool GridController::TryGetSlot(Engine::Vector2Int position, Engine::Ptr<GridSlotController>& slot) const
{
    slot = nullptr;
    // Both coordinates are checked before the index is computed. On a grid 4 wide, (4,0) would
    // otherwise become index 4, which is the cell (0,1).
    if (position.x < 0 || position.y < 0 || position.x >= m_GridSize.x || position.y >= m_GridSize.y)
        return false;
    const auto index = static_cast<size_t>(GetIndexFromPosition(position));
    // Covers a slot list shorter than width × height.
    if (index >= m_Slots.size())
        return false;
    slot = m_Slots[index];
    return slot != nullptr;
}

bool GridController::TryGetFreeSlot(Engine::Ptr<GridSlotController>& slot) const
{
    for (const Engine::Ptr<GridSlotController>& candidate : m_Slots)
    {
        if (candidate->IsEmpty())
        {
            slot = candidate;
            return true;
        }
    }
    slot = nullptr;
    return false;
}

Engine::Vector2Int GridController::GetPositionFromIndex(int32_t index) const
{
    // With width 4, index 6 gives (2,1), and `GetIndexFromPosition` turns that back into 2 + 1 × 4
    // = 6. The width test avoids a division by zero on a grid that has not been laid out.
    return m_GridSize.x > 0 ? Engine::Vector2Int(index % m_GridSize.x, index / m_GridSize.x) : Engine::Vector2Int();
}

int32_t GridController::GetIndexFromPosition(Engine::Vector2Int position) const
{
    // Does no range check; callers with untested coordinates go through `TryGetSlot`.
    return position.x + position.y * m_GridSize.x;
}

void GridController::EnableGearBehaviours(bool includeSource)
{
    for (const Engine::Ptr<GridSlotController>& slot : m_Slots)
        if (const auto& gear = slot->CurrentGear();
            gear != nullptr && (includeSource || gear->AsSourceGear() == nullptr))
            gear->EnableBehaviour();
}

void GridController::DisableGearBehaviours(bool includeSource)
{
    for (const Engine::Ptr<GridSlotController>& slot : m_Slots)
        if (const auto& gear = slot->CurrentGear();
            gear != nullptr && (includeSource || gear->AsSourceGear() == nullptr))
            gear->DisableBehaviour();
}

void GridController::OnStartDragging()
{
    for (const Engine::Ptr<GridSlotController>& slot : m_Slots)
        slot->SetDraggingHighlight(true);
}

void GridController::OnEndDragging()
{
    for (const Engine::Ptr<GridSlotController>& slot : m_Slots)
        slot->SetDraggingHighlight(false);
}

void GridController::OnGridChanged()
{
    for (const GridHelpers::ConnectedComponent& component : GridHelpers::GetConnectedComponentsOfGraph(*this))
    {
        // Made afresh for each group, so sources and modifiers of one group do not affect another.
        GearSpeedInfo speed(0.0f, 0.0f, 1.0f);
        const auto& gears = component.TransmissionGears();
        for (SourceGearController* source : component.Sources())
        {
            // A source without a slot has no neighbours to drive and adds nothing.
            const Engine::Ptr<ASlotController> sourceSlot = source->CurrentSlot();
            if (sourceSlot == nullptr)
                continue;
            int32_t drivenNeighbours = 0;
            for (const GridSlotController* neighbour : sourceSlot->Neighbours())
            {
                const ABaseGearController<>* gear = neighbour != nullptr ? neighbour->CurrentGear().get() : nullptr;
                ITransmissionGear* transmission = gear != nullptr ? gear->AsTransmissionGear() : nullptr;
                // Only gears of this group count. A source touching two gears here and one in
                // another group adds a share of two here and a share of one there.
                if (transmission != nullptr && std::find(gears.begin(), gears.end(), transmission) != gears.end())
                    ++drivenNeighbours;
            }
            // Each driven neighbour counts once per rotation: two neighbours and a duration of 4
            // add 0.5 steps per second.
            speed.AddStepsPerSecond(static_cast<float>(drivenNeighbours) / source->GetCurrentRotationDuration());
        }
        // Modifiers run after all sources are summed, in the order in which the group search
        // reached their gears.
        for (ITransmissionGear* gear : gears)
            if (const auto* modifying = dynamic_cast<IModifyGearSpeed*>(gear);
                modifying != nullptr && modifying->SpeedModifier() != nullptr)
                modifying->SpeedModifier()->ModifySpeed(speed);
        // A separate loop, so that every action gear gets the finished speed. Merged with the loop
        // above, an action gear would miss the modifiers that come after it.
        for (ITransmissionGear* gear : gears)
            if (auto* action = dynamic_cast<ActionGearController*>(gear))
                action->SetPreviewSpeedInfo(speed);
    }
}

} // namespace Cogfront
