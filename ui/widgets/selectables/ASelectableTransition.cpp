/*
 * Supplies the default field reader, which leaves authored fields unread.
 */
#include "ui/widgets/selectables/ASelectableTransition.h"

namespace Vesk::CustomUI
{

void ASelectableTransition::ReadFields(const Engine::Json& /*fields*/, Engine::AssetLoadContext& /*context*/) {}

} // namespace Vesk::CustomUI
