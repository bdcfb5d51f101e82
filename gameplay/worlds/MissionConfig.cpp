#include "gameplay/worlds/MissionConfig.h"

#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

void MissionConfig::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadObject(fields, "_StartingCoinsOverride", [this, &context](const Engine::Json& toggle) {
        m_StartingCoinsOverride.ReadFields(toggle, context);
    });
}

} // namespace Cogfront
