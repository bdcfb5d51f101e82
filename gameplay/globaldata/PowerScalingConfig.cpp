/*
 * Levels a list of modifier templates to a mission's rank and hands the results out as one
 * provider. ReadFields fills the list from the asset and GetModifiersForMissionRank walks it
 * without changing it.
 */
#include "gameplay/globaldata/PowerScalingConfig.h"

#include <string>

#include "platform/assets/AssetLoadContext.h"
#include "progression/modifiers/ILevelableModifierTemplate.h"
#include "progression/modifiers/IModifier.h"
#include "progression/modifiers/SimpleModifierProvider.h"

namespace Cogfront
{

Engine::Ptr<Vesk::Modifiers::IModifierProvider>
PowerScalingConfig::GetModifiersForMissionRank(int32_t missionRank) const
{
    std::vector<Engine::Ptr<Vesk::Modifiers::IModifier>> modifiers;
    modifiers.reserve(m_MissionModifiers.size());
    for (const auto& levelable : m_MissionModifiers)
    {
        // SetMissionModifiers stores its list unchecked, so null entries are skipped here as well
        // as in ReadFields.
        if (!levelable)
            continue;
        // A template without a modifier of its own has nothing to scale.
        if (Engine::Ptr<Vesk::Modifiers::IModifier> modifier =
                levelable->GetModifier(MISSION_SCALING_ID, missionRank, nullptr, nullptr))
            modifiers.push_back(std::move(modifier));
    }
    return Engine::MakeObject<Vesk::Modifiers::SimpleModifierProvider>(std::move(modifiers));
}

void PowerScalingConfig::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    EnhancedScriptableObject::ReadFields(fields, context);
    // Read in place: the database clears the list it read when the asset is unloaded.
    if (!context.ReadPolymorphicList(fields, "missionModifiers", m_MissionModifiers))
        return;
    // Reports come before the erase so that each index is the authored position: of [A, null, B]
    // it names missionModifiers[1], then A and B remain in order.
    for (size_t index = 0; index < m_MissionModifiers.size(); ++index)
        if (!m_MissionModifiers[index])
            context.NonFatalError("missionModifiers[" + std::to_string(index) + "]", "is empty: no template to level");
    std::erase(m_MissionModifiers, nullptr);
}

} // namespace Cogfront
