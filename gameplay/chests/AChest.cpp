/*
 * Loads the fields common to chests of the drop-definition family, after those of the
 * saved-definition base.
 */
#include "gameplay/chests/AChest.h"

#include "platform/assets/AssetLoadContext.h"
#include "presentation/localization/LocalizedStringJson.h"

namespace Cogfront
{

void AChest::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ASavedDefinition::ReadFields(fields, context);
    // Both UniqueID() and SaveID() return this string, so changing the authored value also changes
    // what saves refer to.
    context.Read(fields, "_UniqueID", m_UniqueID);
    Vesk::Localization::LocalizedStringJson::Read(fields, "_ChestNameLocalized", context, m_ChestNameLocalized);
    context.ReadReference(fields, "VisualDefinition", VisualDefinition);
}

} // namespace Cogfront
