/*
 * Searches the slot graph breadth first through the neighbour lists that
 * `GridController::SetSlots` filled in. `GetConnectedComponentsOfGraph` splits the grid's
 * transmission gears into groups and notes the sources beside each, while `GetConnectedSlots`
 * walks out from one slot under an edge test. Both mark a slot when it is queued rather than when
 * it is taken, so loops in the graph end and no slot is queued twice. The results hold raw
 * pointers and stay valid only as long as the gears and slots they point to.
 */
#include "gameplay/grid/GridHelpers.h"

#include <algorithm>

#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/grid/SlotSearchScratch.h"
#include "utils/prioritylists/TempListPool.h"

namespace Cogfront::GridHelpers
{

namespace
{
using Vesk::DataStructures::PriorityCollections::TempListPool;
} // namespace

void ConnectedComponent::AddTransmissionGear(ITransmissionGear* gear)
{
    if (std::find(_transmissionGears.begin(), _transmissionGears.end(), gear) == _transmissionGears.end())
        _transmissionGears.push_back(gear);
}

void ConnectedComponent::AddSource(SourceGearController* source)
{
    if (std::find(_sources.begin(), _sources.end(), source) == _sources.end())
        _sources.push_back(source);
}

std::vector<ConnectedComponent> GetConnectedComponentsOfGraph(const GridController& gridController)
{
    std::vector<ConnectedComponent> components;
    const auto visited = TempListPool<SlotSearchSet>::Borrow();
    const auto queue = TempListPool<SlotSearchQueue>::Borrow();
    for (const Engine::Ptr<GridSlotController>& seed : gridController.Slots())
    {
        // Sources are skipped before being marked: they start no group, and several groups may
        // list the same source.
        const ABaseGearController<>* seedGear = seed->CurrentGear().get();
        if (seedGear != nullptr && seedGear->AsSourceGear() != nullptr)
            continue;
        // `Add` comes first, so an empty slot is marked too and later groups need not queue it.
        if (!visited->Add(seed.get()) || seedGear == nullptr)
            continue;
        // The reference stays valid during the search below, since `components` grows only at the
        // next seed.
        ConnectedComponent& component = components.emplace_back();
        queue->Add(seed.get());
        while (!queue->Empty())
        {
            ASlotController* slot = queue->Take();
            const ABaseGearController<>* gear = slot->CurrentGear().get();
            ITransmissionGear* transmission = gear != nullptr ? gear->AsTransmissionGear() : nullptr;
            // Empty neighbours are queued like any other but stop here, so a group does not spread
            // across a gap. In a row gear, empty, gear, the two gears end up in separate groups.
            if (transmission == nullptr)
                continue;
            // Each slot is taken once, so its gear is new to the group.
            component._transmissionGears.push_back(transmission);
            for (GridSlotController* neighbour : slot->Neighbours())
            {
                if (neighbour == nullptr)
                    continue;
                const ABaseGearController<>* neighbourGear = neighbour->CurrentGear().get();
                // The search does not pass through a source, so gears joined only by one stay in
                // separate groups. A source beside two gears of the group is met twice, which is
                // why `AddSource` filters duplicates.
                if (neighbourGear != nullptr && neighbourGear->AsSourceGear() != nullptr)
                    component.AddSource(neighbourGear->AsSourceGear());
                else if (visited->Add(neighbour))
                    queue->Add(neighbour);
            }
        }
        queue->Clear();
    }
    return components;
}

void GetConnectedSlots(ASlotController* slot, EdgePredicate edgePredicate,
                       std::vector<ASlotController*>& connectedSlots)
{
    connectedSlots.clear();
    if (slot == nullptr)
        return;
    // The result doubles as the queue: slots are reached in the order they are taken, each once.
    const auto queued = TempListPool<SlotSearchSet>::Borrow();
    // The start slot is added without asking the predicate, so a search using
    // `CanTransmitRotation` can begin at a source's slot.
    connectedSlots.push_back(slot);
    queued->Add(slot);
    // Walks by index because `push_back` may reallocate the vector while it is being read, which
    // would invalidate iterators.
    for (size_t head = 0; head < connectedSlots.size(); ++head)
    {
        ASlotController* current = connectedSlots[head];
        for (GridSlotController* neighbour : current->Neighbours())
        {
            // A refused neighbour is not marked, so it can still be reached through another slot
            // whose edge passes.
            if (neighbour == nullptr || (edgePredicate != nullptr && !edgePredicate(current, neighbour)))
                continue;
            if (queued->Add(neighbour))
                connectedSlots.push_back(neighbour);
        }
    }
}

bool CanTransmitRotation(const ASlotController* from, const ASlotController* to)
{
    // Only the target decides; `from` is there to match `EdgePredicate`.
    static_cast<void>(from);
    return to != nullptr && to->CurrentGear() != nullptr && to->CurrentGear()->AsTransmissionGear() != nullptr;
}

// Stops at the first match. `predicate` is called unchecked, so it must not be null, unlike the
// optional one in `GetConnectedSlots`.
bool HasAnyNeighbours(const ASlotController& slot, SlotPredicate predicate)
{
    for (const GridSlotController* neighbour : slot.Neighbours())
        if (neighbour != nullptr && predicate(*neighbour))
            return true;
    return false;
}

} // namespace Cogfront::GridHelpers
