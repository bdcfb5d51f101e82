/*
 * Holds the field reading of the manual toggle and the shop condition, and the condition's check
 * against the shop. Both readers let their base read its own fields first.
 */
#include "core/globalmanager/AGame.h"
#include "gameplay/smallparts/ManualToggleRequirement.h"
#include "gameplay/smallparts/ShopSectionBoolCondition.h"
#include "meta/api/IShopManager.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

void ManualToggleRequirement::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABoolRequirement::ReadFields(fields, context);
    // Written straight to the field and not through SetEnabledValue, so loading announces no state
    // change.
    context.Read(fields, "_EnabledValue", m_EnabledValue);
}

bool ShopSectionBoolCondition::GetValue()
{
    Engine::Ptr<IShopManager> shop;
    // The shop is looked up on each call, so one registered or removed later counts at once.
    return Vesk::Core::GlobalManager::AGame::TryGetService(shop) && shop->IsSectionUnlocked(m_SectionName);
}

void ShopSectionBoolCondition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABoolCondition::ReadFields(fields, context);
    context.Read(fields, "_SectionName", m_SectionName);
}

} // namespace Cogfront
