#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "utils/fields/ToggleableField.h"

namespace Cogfront
{

class LevelFlowDefinition;
class LevelGridConfig;

/// One mission of a world, as authored.
class MissionConfig : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// The run coins at the start of the build phase, when switched on.
    const Vesk::Utils::ToggleableField<int32_t>& StartingCoinsOverride() const { return m_StartingCoinsOverride; }
    Vesk::Utils::ToggleableField<int32_t>& StartingCoinsOverride() { return m_StartingCoinsOverride; }

    /// The grid the mission starts with; none when not authored.
    const Engine::Ptr<LevelGridConfig>& GridConfig() const { return m_GridConfig; }
    void SetGridConfig(Engine::Ptr<LevelGridConfig> config) { m_GridConfig = std::move(config); }

    /// The mission's waves; none when not authored.
    const Engine::Ptr<LevelFlowDefinition>& Flow() const { return m_Flow; }
    void SetFlow(Engine::Ptr<LevelFlowDefinition> flow) { m_Flow = std::move(flow); }

    /// Reads "_StartingCoinsOverride" ({"_IsToggled": ..., "_Field": ...}), "_GridConfig" and "_Flow" (inline).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Vesk::Utils::ToggleableField<int32_t> m_StartingCoinsOverride;
    Engine::Ptr<LevelGridConfig> m_GridConfig;
    Engine::Ptr<LevelFlowDefinition> m_Flow;
};

} // namespace Cogfront
