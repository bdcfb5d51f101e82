#pragma once

#include "gameplay/chests/ChestDefinition.h"
#include "rewards/core/ARewardInstance.h"

namespace Cogfront
{

/// A chest to be opened: claiming it rolls and grants its contents.
class ChestRewardInstance : public Vesk::Rewards::ARewardInstance
{
public:
    explicit ChestRewardInstance(Engine::Ptr<Cogfront::ChestDefinition> chestDefinition)
        : _chestDefinition(std::move(chestDefinition))
    {
    }

    const Engine::Ptr<Cogfront::ChestDefinition>& ChestDefinition() const { return _chestDefinition; }

    /// A new, unclaimed chest of the same definition, whatever the depth.
    Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> GetCopy(bool deepCopy) const override;

private:
    Engine::Ptr<Cogfront::ChestDefinition> _chestDefinition;
};

} // namespace Cogfront
