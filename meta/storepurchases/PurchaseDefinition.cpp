/*
 * Loads purchase definitions from JSON one class layer at a time. Each ReadFields runs its base's
 * version first and then adds its own fields, so a PurchaseDefinition ends up with the
 * saved-definition fields, the product, the reward generator and the two localized texts.
 */
#include "meta/storepurchases/PurchaseDefinition.h"

#include "platform/assets/AssetLoadContext.h"
#include "presentation/localization/LocalizedStringJson.h"
#include "rewards/generators/ARewardGenerator.h"

namespace Cogfront
{

void APurchaseDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    SavedDefinition::ReadFields(fields, context);
    Vesk::Purchasing::ProductID::Read(fields, "_ProductID", context, m_ProductID);
    context.ReadReference(fields, "_RewardGenerator", m_RewardGenerator);
}

void PurchaseDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    APurchaseDefinition::ReadFields(fields, context);
    Vesk::Localization::LocalizedStringJson::Read(fields, "_NameLocalized", context, m_NameLocalized);
    Vesk::Localization::LocalizedStringJson::Read(fields, "_DescriptionLocalized", context, m_DescriptionLocalized);
}

} // namespace Cogfront
