/*
 * Fills a mission's starting grid from JSON: the config reads its list of entries, and each entry
 * reads its gear, its immovable flag and the strategy that picks its cell.
 */
#include "gameplay/grid/LevelGridConfig.h"

#include "gameplay/gears/ABaseGearDefinition.h"
#include "gameplay/grid/GearPlacementStrategies.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

namespace Cogfront
{

void PredefinedGridEntry::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_GearDefinition", m_GearDefinition);
    context.Read(fields, "_IsImmovable", m_IsImmovable);
}

void RandomPredefinedGridEntry::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The base reads the gear and the flag; without this call they would keep their defaults, no
    // gear and immovable.
    PredefinedGridEntry::ReadFields(fields, context);
    context.ReadPolymorphic(fields, "_PlacementStrategy", m_PlacementStrategy);
}

void LevelGridConfig::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Entries collect in a local list, so a failed read leaves the current gears as they were.
    std::vector<Engine::Ptr<RandomPredefinedGridEntry>> gears;
    const bool read =
        context.ReadArray(fields, "_PredefinedGears", [&gears, &context](const Engine::Json& element, int) {
            if (element.is_null())
            {
                // Returning here skips this element only; later ones are still read.
                context.NonFatalError("", "is empty: no gear to place");
                return;
            }
            auto entry = Engine::MakeObject<RandomPredefinedGridEntry>();
            context.ReadFieldsOf(*entry, element);
            gears.push_back(std::move(entry));
        });
    if (read)
        m_PredefinedGears = std::move(gears);
}

} // namespace Cogfront
