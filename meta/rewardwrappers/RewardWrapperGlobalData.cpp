/*
 * Hands out the two reward definitions through static getters that look up the global asset on
 * each call, and reads both references from its fields.
 */
#include "meta/rewardwrappers/RewardWrapperGlobalData.h"

#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

RewardWrapperGlobalData::DefinitionPtr RewardWrapperGlobalData::Blueprints()
{
    const Engine::Ptr<RewardWrapperGlobalData> data = Instance();
    // Null means either no asset or an unset reference, so callers must be ready for it.
    return data != nullptr ? data->m_Blueprints : nullptr;
}

RewardWrapperGlobalData::DefinitionPtr RewardWrapperGlobalData::Items()
{
    const Engine::Ptr<RewardWrapperGlobalData> data = Instance();
    return data != nullptr ? data->m_Items : nullptr;
}

void RewardWrapperGlobalData::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // This override replaces the base's reading, so the base has to be called explicitly.
    EnhancedScriptableObject::ReadFields(fields, context);
    context.ReadReference(fields, "_Blueprints", m_Blueprints);
    context.ReadReference(fields, "_Items", m_Items);
}

} // namespace Cogfront
