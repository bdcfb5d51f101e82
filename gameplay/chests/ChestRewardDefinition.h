#pragma once

#include <cstdint>

#include "gameplay/chests/ABaseChestWReward.h"
#include "rewards/core/ARandomAmountRewardDefinition.h"

namespace Cogfront
{

/// A drop of chests of the drop-definition family, each roll the chest's own instance (none while no chest class
/// makes one).
class ChestRewardDefinition : public Vesk::Rewards::ARandomAmountRewardDefinition
{
public:
    ChestRewardDefinition() = default;
    explicit ChestRewardDefinition(Engine::Ptr<ABaseChestWReward> chestDefinition);
    ChestRewardDefinition(Engine::Ptr<ABaseChestWReward> chestDefinition, int32_t amount);
    ChestRewardDefinition(Engine::Ptr<ABaseChestWReward> chestDefinition, int32_t min, int32_t max);
    ChestRewardDefinition(Engine::Ptr<ABaseChestWReward> chestDefinition, int32_t min, int32_t max,
                          Vesk::Rewards::RandomMode randomMode, float probability);

    /// "_chestDefinition".
    const Engine::Ptr<ABaseChestWReward>& ChestDefinition() const { return _chestDefinition; }

    /// The chest's instance, or none.
    Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> GetSingleRewardInstance() override;
    /// Also reads "_chestDefinition".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<ABaseChestWReward> _chestDefinition;
};

} // namespace Cogfront
