/*
 * Fills the share settings from the asset's JSON fields, reading the message as a per-platform
 * value, the reward and the conditions as polymorphic objects, and the two saved flags as
 * references.
 */
#include "meta/share/ShareGameConfig.h"

#include "data/variables/persistent/PersistentStructVariables.h"
#include "platform/assets/AssetLoadContext.h"
#include "rewards/core/IRewardDefinition.h"
#include "utils/conditions/ICondition.h"
#include "utils/fields/AssetValueReader.h"

namespace Cogfront
{

void ShareGameConfig::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Vesk::Utils::ReadAssetValue(fields, "_ShareMessage", m_ShareMessage, context);
    context.ReadPolymorphic(fields, "_ShareReward", m_ShareReward);
    context.ReadPolymorphic(fields, "_ShowConditionAfterLevel", m_ShowConditionAfterLevel);
    context.ReadPolymorphic(fields, "_ShowConditionAfterEvolution", m_ShowConditionAfterEvolution);
    context.ReadPolymorphic(fields, "_CanGrantRewardCondition", m_CanGrantRewardCondition);
    // The flags are persistent variables that the config only points to. ShareGameManager reads
    // and writes them through these pointers and keeps no copy of its own.
    context.ReadReference(fields, "_HasShownPopupVariable", m_HasShownPopupVariable);
    context.ReadReference(fields, "_HasReceivedRewardVariable", m_HasReceivedRewardVariable);
}

} // namespace Cogfront
