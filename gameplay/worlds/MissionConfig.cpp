/*
 * Loads one mission from its inline JSON record: the coin override is read in place, while the
 * grid and the wave flow are built as new objects owned through this mission's pointers.
 */
#include "gameplay/worlds/MissionConfig.h"

#include "gameplay/grid/LevelGridConfig.h"
#include "gameplay/waves/LevelFlowDefinition.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

void MissionConfig::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadObject(fields, "_StartingCoinsOverride", [this, &context](const Engine::Json& toggle) {
        m_StartingCoinsOverride.ReadFields(toggle, context);
    });
    context.ReadObject(fields, "_GridConfig", [this, &context](const Engine::Json& grid) {
        // Filled before it replaces the member, so a grid set earlier is swapped out whole and not
        // edited under others who share it.
        auto config = Engine::MakeObject<LevelGridConfig>();
        context.ReadFieldsOf(*config, grid);
        m_GridConfig = std::move(config);
    });
    context.ReadObject(fields, "_Flow", [this, &context](const Engine::Json& flow) {
        auto definition = Engine::MakeObject<LevelFlowDefinition>();
        context.ReadFieldsOf(*definition, flow);
        m_Flow = std::move(definition);
    });
}

} // namespace Cogfront
