#pragma once

#include <memory>
#include <vector>

#include "data/definitiontranslation/SavedDefinition.h"
#include "platform/assets/ValidationResult.h"
#include "platform/object/Object.h"

namespace Vesk::VisualPresets
{
class VisualPresetBundle;
} // namespace Vesk::VisualPresets

namespace Cogfront
{

class MissionConfig;
class WorldSaveData;

/// One world of the campaign: its look and its ordered missions. Several world indices may share one looping
/// definition; their progress stays apart.
class WorldDefinition : public Vesk::Saving::DefinitionTranslation::SavedDefinition, public Engine::IAuthoringValidation
{
public:
    /// The world's look, applied by the world views; null when not authored.
    const std::shared_ptr<Vesk::VisualPresets::VisualPresetBundle>& Visual() const { return m_Visual; }
    /// Whether the world's own wave table picks the gear shop's chances.
    bool OverrideDropChances() const { return m_OverrideDropChances; }
    /// The missions, in play order.
    const std::vector<Engine::Ptr<MissionConfig>>& Missions() const { return m_Missions; }
    /// How many missions the world has.
    int32_t MissionCount() const { return static_cast<int32_t>(m_Missions.size()); }
    /// Replaces the missions (definitions made in code).
    void SetMissions(std::vector<Engine::Ptr<MissionConfig>> missions) { m_Missions = std::move(missions); }

    /// A new progress record of this world: no mission completed, none lost.
    Engine::Ptr<WorldSaveData> CreateNewSaveData() const;

    /// Reads "_UniqueID", "_Visual", "_OverrideDropChances" and "_Missions" (an empty entry is reported and left
    /// out).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    /// A world without missions has nothing to play: an error.
    void ValidateAuthoring(Engine::ValidationResult& result) const override;

private:
    std::shared_ptr<Vesk::VisualPresets::VisualPresetBundle> m_Visual;
    bool m_OverrideDropChances = false;
    std::vector<Engine::Ptr<MissionConfig>> m_Missions;
};

} // namespace Cogfront
