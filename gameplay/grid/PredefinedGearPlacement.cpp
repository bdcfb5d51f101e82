/*
 * Sets up the gears a level starts with. For each entry the strategy lists allowed cells, one is
 * drawn at random, the factory makes the gear and the cell's slot takes it. Every failure skips
 * just that entry. Switching on the source gears is a separate pass over the slots.
 */
#include "gameplay/grid/PredefinedGearPlacement.h"

#include <string>
#include <vector>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/gears/ABaseGearDefinition.h"
#include "gameplay/gears/GearFactory.h"
#include "gameplay/grid/GearPlacementStrategies.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/grid/LevelGridConfig.h"
#include "utils/randompicks/RandomItemPicks.h"

namespace Cogfront::PredefinedGearPlacement
{

namespace
{
// Gives the id for the error messages, or an empty string when the entry has no definition.
std::string GearIdOf(const PredefinedGridEntry& entry)
{
    return entry.GearDefinition() != nullptr ? entry.GearDefinition()->UniqueID() : std::string();
}
} // namespace

void PlacePredefinedGears(GridController& gridController, GearFactory& gearFactory, const LevelGridConfig& config)
{
    using Vesk::Core::LogHeader;
    std::vector<Engine::Vector2Int> positions;
    for (const Engine::Ptr<RandomPredefinedGridEntry>& entry : config.PredefinedGears())
    {
        // One list serves all entries. It is cleared first because an entry without a strategy
        // adds nothing and would otherwise draw from the previous entry's cells.
        positions.clear();
        if (entry->PlacementStrategy() != nullptr)
            entry->PlacementStrategy()->GetPossiblePositions(gridController, positions);
        if (positions.empty())
        {
            VDEBUG_LOG_ERROR(LogHeader::For<GridController>() + "Not found position for gear: " + GearIdOf(*entry));
            continue;
        }
        const Engine::Vector2Int position = Vesk::Utils::Helpers::Random::RandomHelper::RandomItem(positions);
        Engine::Ptr<GridSlotController> slot;
        // A cell without a slot is skipped with no log, before a gear is made for it.
        if (!gridController.TryGetSlot(position, slot))
            continue;
        const Engine::Ptr<ABaseGearController<>> gear = gearFactory.CreateGear(entry->GearDefinition());
        if (gear == nullptr)
        {
            VDEBUG_LOG_ERROR(LogHeader::For<GridController>() + "No gear made for predefined gear: " +
                             GearIdOf(*entry) + " - the level starts without it");
            continue;
        }
        // The slot is filled before the next entry asks its strategy, which is how later entries
        // see this gear.
        slot->SetGear(gear);
        slot->SetIsImmovable(entry->IsImmovable());
    }
}

void EnableSourceGears(GridController& gridController)
{
    for (const Engine::Ptr<GridSlotController>& slot : gridController.Slots())
        if (const auto& gear = slot->CurrentGear(); gear != nullptr && gear->AsSourceGear() != nullptr)
            gear->EnableBehaviour();
}

} // namespace Cogfront::PredefinedGearPlacement
