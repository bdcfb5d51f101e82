/*
 * Picks the next drag of a build phase from the current grid, shop offers and coins. NextDrag
 * tries a shop merge, then a merge inside the machine, then the purchase of a spawning gear, and
 * returns at the first hit. The purchase step takes its target from PlacementCandidates, which in
 * turn walks SourceChain. Nothing is kept between calls, so a caller carries out one drag and asks
 * again with the changed state.
 */
#include "gameplay/autoplay/BuildPhasePlanner.h"

#include <algorithm>

#include "currency/model/CurrencyAmount.h"
#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/gears/AGearAction.h"
#include "gameplay/gears/GearDefinitions.h"
#include "gameplay/gears/GearFactory.h"
#include "gameplay/gears/SourceGearController.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridHelpers.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/grid/ShopSlotController.h"

namespace Cogfront
{

namespace
{
// An offer without a price counts as not affordable, and a price equal to the coins passes: with
// 10 coins a gear for 10 can be bought, one for 11 cannot.
bool PlannerCanAfford(const ShopSlotController& slot, int32_t runCoins)
{
    return slot.Price() != nullptr && slot.Price()->GetValue<int32_t>() <= runCoins;
}

// The source gear stays where it is, since the chain is searched from its slot. The null and
// liveness tests come first because the later ones dereference the gear.
bool PlannerIsMovable(const GridSlotController* slot)
{
    return slot != nullptr && !slot->IsImmovable() && Engine::IsAlive(slot->CurrentGear()) &&
           slot->CurrentGear()->AsSourceGear() == nullptr;
}
} // namespace

bool BuildPhasePlanner::IsSpawningGear(const Engine::Ptr<ABaseGearDefinition>& definition)
{
    // The cast gives null for a null definition as well as for other kinds of gear, so both end as
    // false.
    const auto action = std::dynamic_pointer_cast<ActionGearDefinition>(definition);
    return action != nullptr && std::ranges::any_of(action->Actions(), [](const Engine::Ptr<AGearAction>& gearAction) {
               return gearAction != nullptr && gearAction->SpawnsUnits();
           });
}

std::vector<GridSlotController*> BuildPhasePlanner::SourceChain(const GridController& grid)
{
    std::vector<GridSlotController*> chain;
    for (const auto& slot : grid.Slots())
        if (Engine::IsAlive(slot) && Engine::IsAlive(slot->CurrentGear()) && slot->CurrentGear()->AsSourceGear())
        {
            std::vector<ASlotController*> reached;
            // The search yields base-class slots; the cast below keeps the grid's own and drops
            // the rest, in the order found.
            GridHelpers::GetConnectedSlots(slot.get(), &GridHelpers::CanTransmitRotation, reached);
            for (ASlotController* found : reached)
                if (auto* gridSlot = dynamic_cast<GridSlotController*>(found))
                    chain.push_back(gridSlot);
            // The first source in slot order decides; a second one would be ignored.
            break;
        }
    return chain;
}

std::vector<GridSlotController*> BuildPhasePlanner::PlacementCandidates(const GridController& grid)
{
    std::vector<GridSlotController*> candidates;
    // An empty slot that touches two chain slots is listed once, at its first find, so the front
    // entry belongs to the earliest chain slot with room beside it.
    for (GridSlotController* slot : SourceChain(grid))
        for (GridSlotController* neighbour : slot->Neighbours())
            if (neighbour != nullptr && neighbour->IsEmpty() && !neighbour->IsImmovable() &&
                std::ranges::find(candidates, neighbour) == candidates.end())
                candidates.push_back(neighbour);
    return candidates;
}

std::optional<BuildPhasePlanner::Drag>
BuildPhasePlanner::NextDrag(const GridController& grid, const std::vector<Engine::Ptr<ShopSlotController>>& shopSlots,
                            const GearFactory& factory, int32_t runCoins)
{
    // An offer equal to a gear of the machine upgrades it.
    for (const auto& offer : shopSlots)
        if (Engine::IsAlive(offer) && Engine::IsAlive(offer->CurrentGear()) && PlannerCanAfford(*offer, runCoins))
            for (const auto& slot : grid.Slots())
                if (Engine::IsAlive(slot) && factory.CanMerge(offer->CurrentGear(), slot->CurrentGear()))
                    return Drag{offer, slot};
    // Two equal gears of the machine: the later one in the grid's order goes onto the earlier one.
    const auto& slots = grid.Slots();
    // With equal gears in slots 2 and 5 the drag goes from 5 to 2. The later slot alone has to be
    // movable, because the gear on the earlier one stays put.
    for (size_t first = 0; first < slots.size(); ++first)
        for (size_t second = first + 1; second < slots.size(); ++second)
            if (PlannerIsMovable(slots[second].get()) && Engine::IsAlive(slots[first]) &&
                factory.CanMerge(slots[second]->CurrentGear(), slots[first]->CurrentGear()))
                return Drag{slots[second], slots[first]};
    // A spawning gear on the first free slot beside the chain.
    const auto candidates = PlacementCandidates(grid);
    // Without this return, front() below would be called on an empty vector.
    if (candidates.empty())
        return std::nullopt;
    for (const auto& offer : shopSlots)
        if (Engine::IsAlive(offer) && Engine::IsAlive(offer->CurrentGear()) && PlannerCanAfford(*offer, runCoins) &&
            IsSpawningGear(offer->CurrentGear()->BaseGearDefinition()))
            return Drag{offer, candidates.front()->SharedAs<ASlotController>()};
    return std::nullopt;
}

} // namespace Cogfront
