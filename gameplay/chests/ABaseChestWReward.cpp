/*
 * Loads a chest's drop definition and works out from it how many items the chest's text should
 * count.
 */
#include "gameplay/chests/ABaseChestWReward.h"

#include "platform/assets/AssetLoadContext.h"
#include "rewards/core/ABaseRandomAmountRewardDefinition.h"

namespace Cogfront
{

Engine::Ptr<ChestRewardInstance> ABaseChestWReward::GetChestRewardInstance() { return nullptr; }

int32_t ABaseChestWReward::LocalizationItemCount() const
{
    const auto randomAmount =
        std::dynamic_pointer_cast<Vesk::Rewards::ABaseRandomAmountRewardDefinition>(ChestDropDefinition);
    // A failed cast leaves the pointer null, so a missing or non-random drop falls through to 1. A
    // random drop with Max 5 in another mode gives 5, the upper bound and not a roll.
    if (randomAmount && randomAmount->RandomAmountMode != Vesk::Rewards::RandomAmountMode::One)
        return randomAmount->Max;
    return 1;
}

void ABaseChestWReward::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AChest::ReadFields(fields, context);
    context.ReadPolymorphic(fields, "ChestDropDefinition", ChestDropDefinition);
}

} // namespace Cogfront
