#pragma once

#include "rewards/core/ARewardDefinition.h"
#include "rewards/core/IRandomRewardDefinition.h"

namespace Vesk::Rewards
{

/// A definition that passes by chance ("_randomMode", "_probability"), or only through its parent's weighted pick.
class ARandomRewardDefinition : public ARewardDefinition, public virtual Interface::IRandomRewardDefinition
{
public:
    /// WithoutRandom: true. PercentChance: true from 100 on, else a draw r in [0, 100] and r < probability.
    /// ZeroToOneChance: the same over [0, 1]. WeightedChance: false. Another mode throws ArgumentOutOfRangeException.
    bool ShouldPass() const override;

    Rewards::RandomMode RandomMode() const override { return _randomMode; }
    void SetRandomMode(Rewards::RandomMode randomMode) override { _randomMode = randomMode; }
    float Probability() const override { return _probability; }
    void SetProbability(float probability) override { _probability = probability; }

    /// Reads "_randomMode" (a mode outside the enumeration fails the asset) and "_probability".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    ARandomRewardDefinition() = default;
    ARandomRewardDefinition(Rewards::RandomMode randomMode, float probability);

    Rewards::RandomMode _randomMode = Rewards::RandomMode::WithoutRandom;
    float _probability = 1.0f;
};

} // namespace Vesk::Rewards
