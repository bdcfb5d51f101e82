#pragma once

#include <cstdint>

#include "rewards/generators/ARewardGeneratorPreset.h"
#include "rewards/generators/RollTableDefinition.h"

namespace Vesk::Rewards::Generators
{

/// A preset that rolls a roll table `_Amount` times.
class RollTableRewardPreset : public ARewardGeneratorPreset<RollTableDefinition>
{
public:
    /// "_Generator".
    const Engine::Ptr<Generators::RollTableDefinition>& RollTableDefinition() const { return m_Generator; }
    /// "_Amount" (default 1).
    int32_t Amount() const { return m_Amount; }
    void SetAmount(int32_t amount) { m_Amount = amount; }

    /// The table's rewards, each passed through the modifier: the one instance when exactly one was rolled, else a
    /// multi instance over them (empty when none); fewer than `_Amount` are logged and still succeed. With
    /// `simplify` the currencies are flattened and summed. False and none without a table.
    bool TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context) override;

    /// Reads the base's fields and "_Amount".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    int32_t m_Amount = 1;
};

} // namespace Vesk::Rewards::Generators
