#include "gameplay/worlds/MissionConfig.h"

#include "gameplay/grid/LevelGridConfig.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

void MissionConfig::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadObject(fields, "_StartingCoinsOverride", [this, &context](const Engine::Json& toggle) {
        m_StartingCoinsOverride.ReadFields(toggle, context);
    });
    context.ReadObject(fields, "_GridConfig", [this, &context](const Engine::Json& grid) {
        auto config = Engine::MakeObject<LevelGridConfig>();
        context.ReadFieldsOf(*config, grid);
        m_GridConfig = std::move(config);
    });
}

} // namespace Cogfront
