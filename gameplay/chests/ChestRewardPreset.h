#pragma once

#include <cstdint>
#include <vector>

#include "gameplay/chests/ChestDefinition.h"
#include "rewards/generators/ARewardPreset.h"

namespace Cogfront
{

/// A generator record's chests: `_Amount` chests of one definition.
class ChestRewardPreset : public Vesk::Rewards::Generators::ARewardPreset
{
public:
    /// "_ChestDefinition", "_Amount".
    Engine::Ptr<ChestDefinition> m_ChestDefinition;
    int32_t m_Amount = 1;

    /// Always true: a multi instance of `_Amount` new chests (none for 0 or less).
    bool TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context) override;
    /// The generator of the chest's contents, so that a chest that can hold itself is found as a cycle.
    void
    GetReferencedGenerators(std::vector<const Vesk::Rewards::Generators::ARewardGenerator*>& destList) const override;

    /// Every chest of the chest translator (the choice list when authoring).
    static std::vector<Engine::Ptr<ChestDefinition>> GetAllChestDefinitions();

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront
