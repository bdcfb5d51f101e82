#include "gameplay/worlds/WorldDefinition.h"

#include "gameplay/worlds/MissionConfig.h"
#include "gameplay/worlds/WorldSaveData.h"
#include "platform/assets/AssetLoadContext.h"
#include "presentation/visualpresets/VisualPresetBundle.h"

namespace Cogfront
{

Engine::Ptr<WorldSaveData> WorldDefinition::CreateNewSaveData() const { return Engine::MakeObject<WorldSaveData>(); }

void WorldDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    SavedDefinition::ReadFields(fields, context);
    Vesk::VisualPresets::VisualPresetBundle::ReadBundle(fields, "_Visual", m_Visual, context);
    context.Read(fields, "_OverrideDropChances", m_OverrideDropChances);
    std::vector<Engine::Ptr<MissionConfig>> missions;
    const bool read = context.ReadArray(fields, "_Missions", [&missions, &context](const Engine::Json& element, int) {
        if (element.is_null())
        {
            context.NonFatalError("", "is empty: no mission to play");
            return;
        }
        auto mission = Engine::MakeObject<MissionConfig>();
        context.ReadFieldsOf(*mission, element);
        missions.push_back(std::move(mission));
    });
    if (read)
        m_Missions = std::move(missions);
}

void WorldDefinition::ValidateAuthoring(Engine::ValidationResult& result) const
{
    if (m_Missions.empty())
        result.AddError("the world has no missions, so it has no mission to play; give it at least one in '_Missions'");
}

} // namespace Cogfront
