#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/object/Object.h"

namespace Cogfront
{

class ABaseGearDefinition;
class ASlotController;
class GearFactory;
class GridController;
class GridSlotController;
class ShopSlotController;

/// The greedy player's choices in a build phase, one drag at a time: an affordable shop gear merged into an equal
/// gear of the machine, two equal gears of the machine merged, an affordable spawning gear placed on the first empty
/// slot beside the source's chain (breadth first from the source); none when nothing useful is left.
class BuildPhasePlanner
{
public:
    struct Drag
    {
        Engine::Ptr<ASlotController> From;
        Engine::Ptr<ASlotController> To;
    };

    /// A gear worth buying: an action gear with an action that spawns units.
    static bool IsSpawningGear(const Engine::Ptr<ABaseGearDefinition>& definition);
    /// The slots of the source's chain (the source first, then the slots of transmission gears it reaches, breadth
    /// first); empty without a source.
    static std::vector<GridSlotController*> SourceChain(const GridController& grid);
    /// The empty slots beside the chain, in the chain's order.
    static std::vector<GridSlotController*> PlacementCandidates(const GridController& grid);
    /// The next drag, or none.
    static std::optional<Drag> NextDrag(const GridController& grid,
                                        const std::vector<Engine::Ptr<ShopSlotController>>& shopSlots,
                                        const GearFactory& factory, int32_t runCoins);
};

} // namespace Cogfront
