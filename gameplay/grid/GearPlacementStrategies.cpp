/*
 * Works out which grid cells a gear may go into. `AGearPlacementStrategy` scans the grid and asks
 * the derived class's `IsValidPosition` about each empty cell, so the simple strategies supply
 * only that test. `CompoundGearPlacementStrategy` instead runs other strategies, which may be
 * compounds themselves, and intersects or unites their lists. Settings come in through
 * `ReadFields` and the queries are const, so asking for positions changes no strategy.
 */
#include "gameplay/grid/GearPlacementStrategies.h"

#include <algorithm>

#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridHelpers.h"
#include "gameplay/grid/GridSlotController.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

namespace
{
// Has the signature of `GridHelpers::SlotPredicate`, so it can be passed as a plain function
// pointer. An empty slot gives false.
bool HoldsSourceGear(const ASlotController& slot)
{
    return slot.CurrentGear() != nullptr && slot.CurrentGear()->AsSourceGear() != nullptr;
}

bool ContainsCell(const std::vector<Engine::Vector2Int>& cells, Engine::Vector2Int cell)
{
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}
} // namespace

std::vector<Engine::Vector2Int>
ABaseGearPlacementStrategy::GetPossiblePositions(const GridController& gridController) const
{
    std::vector<Engine::Vector2Int> positions;
    GetPossiblePositions(gridController, positions);
    return positions;
}

// The default for strategies without settings: it reads nothing, and those with fields override
// it.
void ABaseGearPlacementStrategy::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    static_cast<void>(fields);
    static_cast<void>(context);
}

std::vector<Engine::Vector2Int>&
AGearPlacementStrategy::GetPossiblePositions(const GridController& gridController,
                                             std::vector<Engine::Vector2Int>& destPositions) const
{
    const Engine::Vector2Int size = gridController.GridSize();
    // The index runs row by row, x fastest. On a 3 × 2 grid, indices 0 to 5 give (0,0), (1,0),
    // (2,0), (0,1), (1,1), (2,1).
    for (int32_t index = 0; index < size.x * size.y; ++index)
    {
        const Engine::Vector2Int position = gridController.GetPositionFromIndex(index);
        Engine::Ptr<GridSlotController> slot;
        // The order matters: `slot` may only be dereferenced once `TryGetSlot` has succeeded, and
        // the strategy's own test runs only for empty cells.
        if (gridController.TryGetSlot(position, slot) && slot->IsEmpty() && IsValidPosition(gridController, position))
            destPositions.push_back(position);
    }
    return destPositions;
}

// A cell outside the grid is never offered by the scan, so such coordinates give an empty list
// rather than an error.
bool FixedBaseGearPlacementStrategy::IsValidPosition(const GridController& gridController,
                                                     Engine::Vector2Int position) const
{
    static_cast<void>(gridController);
    return position.x == m_X && position.y == m_Y;
}

void FixedBaseGearPlacementStrategy::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_X", m_X);
    context.Read(fields, "_Y", m_Y);
}

bool RandomGearPlacementStrategy::IsValidPosition(const GridController& gridController,
                                                  Engine::Vector2Int position) const
{
    static_cast<void>(gridController);
    static_cast<void>(position);
    return true;
}

bool NonBorderGearPlacementStrategy::IsValidPosition(const GridController& gridController,
                                                     Engine::Vector2Int position) const
{
    const Engine::Vector2Int size = gridController.GridSize();
    // On a 4 × 3 grid this leaves (1,1) and (2,1). A grid with a side of 2 or less has no inner
    // cell, so nothing passes.
    return position.x != 0 && position.y != 0 && position.x != size.x - 1 && position.y != size.y - 1;
}

bool NextToSourceGearPlacementStrategy::IsValidPosition(const GridController& gridController,
                                                        Engine::Vector2Int position) const
{
    Engine::Ptr<GridSlotController> slot;
    // The comparison flips the answer when `m_Negate` is set: beside a source, true != false
    // accepts and true != true rejects. A position without a slot is rejected in both modes,
    // because the lookup comes first.
    return gridController.TryGetSlot(position, slot) &&
           GridHelpers::HasAnyNeighbours(*slot, &HoldsSourceGear) != m_Negate;
}

void NextToSourceGearPlacementStrategy::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Negate", m_Negate);
}

std::vector<Engine::Vector2Int>&
CompoundGearPlacementStrategy::GetPossiblePositions(const GridController& gridController,
                                                    std::vector<Engine::Vector2Int>& destPositions) const
{
    // The running result is kept apart from `destPositions`, which serves as scratch space for
    // each strategy in turn. A nested compound has its own `cells`, so it overwrites only that
    // scratch list.
    std::vector<Engine::Vector2Int> cells;
    bool first = true;
    for (const Engine::Ptr<ABaseGearPlacementStrategy>& strategy : m_Strategies)
    {
        if (strategy == nullptr)
            continue;
        // Simple strategies append without clearing, so cells of the previous strategy would
        // otherwise leak into this one's list.
        destPositions.clear();
        strategy->GetPossiblePositions(gridController, destPositions);
        // The first list is taken whole in both modes. With lists {A, B, C} and {B, C, D}, `All`
        // then keeps {B, C}, while `Any` adds only D and gives {A, B, C, D}.
        if (first)
            cells = destPositions;
        else if (m_Mode == Mode::All)
            std::erase_if(cells,
                          [&destPositions](Engine::Vector2Int cell) { return !ContainsCell(destPositions, cell); });
        else
            for (const Engine::Vector2Int cell : destPositions)
                if (!ContainsCell(cells, cell))
                    cells.push_back(cell);
        // Reached only for a non-null strategy, so leading null entries do not count as an empty
        // first list, which under `All` would rule out every cell.
        first = false;
    }
    // Also drops whatever the caller had in the list, and leaves it empty when no strategy ran.
    destPositions = std::move(cells);
    return destPositions;
}

void CompoundGearPlacementStrategy::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Mode", m_Mode);
    context.ReadPolymorphicList(fields, "_Strategies", m_Strategies);
}

} // namespace Cogfront
