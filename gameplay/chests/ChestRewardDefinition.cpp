/*
 * Describes a random amount of one chest, leaving the amount, mode and probability to the base
 * class and supplying the single instance for a roll. The chest comes from a constructor or from
 * ReadFields.
 */
#include "gameplay/chests/ChestRewardDefinition.h"

#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

ChestRewardDefinition::ChestRewardDefinition(Engine::Ptr<ABaseChestWReward> chestDefinition)
    : _chestDefinition(std::move(chestDefinition))
{
}

// An amount of 3 goes to the base as min 3 and max 3, which leaves no range to roll in.
ChestRewardDefinition::ChestRewardDefinition(Engine::Ptr<ABaseChestWReward> chestDefinition, int32_t amount)
    : ARandomAmountRewardDefinition(amount, amount), _chestDefinition(std::move(chestDefinition))
{
}

ChestRewardDefinition::ChestRewardDefinition(Engine::Ptr<ABaseChestWReward> chestDefinition, int32_t min, int32_t max)
    : ARandomAmountRewardDefinition(min, max), _chestDefinition(std::move(chestDefinition))
{
}

ChestRewardDefinition::ChestRewardDefinition(Engine::Ptr<ABaseChestWReward> chestDefinition, int32_t min, int32_t max,
                                             Vesk::Rewards::RandomMode randomMode, float probability)
    : ARandomAmountRewardDefinition(min, max, randomMode, probability), _chestDefinition(std::move(chestDefinition))
{
}

Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> ChestRewardDefinition::GetSingleRewardInstance()
{
    if (!_chestDefinition)
        return nullptr;
    // The chest's base implementation returns null, so callers must expect no instance even when a
    // chest is set.
    return _chestDefinition->GetChestRewardInstance();
}

void ChestRewardDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARandomAmountRewardDefinition::ReadFields(fields, context);
    // Read as a reference to a chest defined elsewhere, unlike the chest's own drop definition,
    // which is authored inline.
    context.ReadReference(fields, "_chestDefinition", _chestDefinition);
}

} // namespace Cogfront
