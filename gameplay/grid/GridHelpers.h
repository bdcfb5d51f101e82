#pragma once

#include <vector>

namespace Cogfront
{

class ASlotController;
class GridController;
class ITransmissionGear;
class SourceGearController;

/// The connectivity of the gear machine: slots are linked to their four neighbours and a gear meshes with every gear
/// beside it. Source gears drive the graph but never belong to it. The searches borrow pooled scratch sets; only
/// their results allocate. Gears and slots in the results are not owned: the grid holds them.
namespace GridHelpers
{

/// The transmission gears of one connected group and the sources beside it, each once, in order of first addition.
class ConnectedComponent
{
public:
    const std::vector<ITransmissionGear*>& TransmissionGears() const { return _transmissionGears; }
    const std::vector<SourceGearController*>& Sources() const { return _sources; }
    /// Appends `gear` unless it is there.
    void AddTransmissionGear(ITransmissionGear* gear);
    /// Appends `source` unless it is there.
    void AddSource(SourceGearController* source);

private:
    friend std::vector<ConnectedComponent> GetConnectedComponentsOfGraph(const GridController& gridController);

    std::vector<ITransmissionGear*> _transmissionGears;
    std::vector<SourceGearController*> _sources;
};

/// Whether a search may step from the first slot to the second.
using EdgePredicate = bool (*)(const ASlotController* from, const ASlotController* to);
/// A test on one slot.
using SlotPredicate = bool (*)(const ASlotController& slot);

/// The connected groups of transmission gears of the whole grid, in the order of their first slot.
std::vector<ConnectedComponent> GetConnectedComponentsOfGraph(const GridController& gridController);
/// Fills `connectedSlots` (emptied first) with the slots reachable from `slot` along edges that pass
/// `edgePredicate` (every edge when none), breadth first, starting with `slot` itself.
void GetConnectedSlots(ASlotController* slot, EdgePredicate edgePredicate,
                       std::vector<ASlotController*>& connectedSlots);
/// The edge test of a source hit: `to` exists and holds a transmission gear.
bool CanTransmitRotation(const ASlotController* from, const ASlotController* to);
/// True when some existing neighbour of `slot` passes `predicate`.
bool HasAnyNeighbours(const ASlotController& slot, SlotPredicate predicate);

} // namespace GridHelpers

} // namespace Cogfront
