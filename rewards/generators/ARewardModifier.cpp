/*
 * Supplies the defaults for a modifier with no display value and no authored fields.
 */
#include "rewards/generators/ARewardModifier.h"

namespace Vesk::Rewards::Generators
{

bool ARewardModifier::TryModifyDisplayValue(int32_t&) const { return false; }

void ARewardModifier::ReadFields(const Engine::Json&, Engine::AssetLoadContext&) {}

} // namespace Vesk::Rewards::Generators
