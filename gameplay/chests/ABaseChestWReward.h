#pragma once

#include <cstdint>

#include "gameplay/chests/AChest.h"
#include "gameplay/chests/ChestRewardInstance.h"
#include "rewards/core/IRewardDefinition.h"

namespace Cogfront
{

/// A chest whose contents are a drop definition. No chest of the game completes it, so it yields no instance.
class ABaseChestWReward : public AChest
{
public:
    /// "ChestDropDefinition", authored inline.
    Engine::Ptr<Vesk::Rewards::Interface::IRewardDefinition> ChestDropDefinition;

    /// None here.
    virtual Engine::Ptr<ChestRewardInstance> GetChestRewardInstance();
    /// How many items the chest can show: the drop's Max for a random amount that is not `One`, else 1.
    int32_t LocalizationItemCount() const;

    /// Also reads "ChestDropDefinition".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    ABaseChestWReward() = default;
};

} // namespace Cogfront
