#pragma once

#include <cstdint>
#include <vector>

#include "core/definitions/EnhancedScriptableObject.h"
#include "platform/object/Object.h"

namespace Vesk::Modifiers
{
class ILevelableModifierTemplate;
class IModifierProvider;
} // namespace Vesk::Modifiers

namespace Cogfront
{

/// Turns a mission's rank into the stat modifiers that make later missions harder: one modifier per levelable
/// template, at the level of the rank.
class PowerScalingConfig : public Vesk::Core::Data::EnhancedScriptableObject
{
public:
    /// The identifier every scaling modifier carries.
    static constexpr const char* MISSION_SCALING_ID = "MissionScaling";

    /// A provider of one modifier per template, in list order, at level `missionRank` (the 1-based position of the
    /// mission over all worlds); never null, empty without templates.
    Engine::Ptr<Vesk::Modifiers::IModifierProvider> GetModifiersForMissionRank(int32_t missionRank) const;

    /// The templates levelled by the mission rank (authored as "missionModifiers", each stored with its type).
    const std::vector<Engine::Ptr<Vesk::Modifiers::ILevelableModifierTemplate>>& MissionModifiers() const
    {
        return m_MissionModifiers;
    }
    /// Sets the templates.
    void SetMissionModifiers(std::vector<Engine::Ptr<Vesk::Modifiers::ILevelableModifierTemplate>> templates)
    {
        m_MissionModifiers = std::move(templates);
    }

    /// Reads "missionModifiers"; an empty entry is reported and left out.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::vector<Engine::Ptr<Vesk::Modifiers::ILevelableModifierTemplate>> m_MissionModifiers;
};

} // namespace Cogfront
