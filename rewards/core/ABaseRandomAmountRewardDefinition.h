#pragma once

#include <cstdint>

#include "rewards/core/ARandomRewardDefinition.h"
#include "rewards/core/RandomAmountMode.h"

namespace Vesk::Rewards
{

/// A random definition with an amount drawn by "RandomAmountMode" between "Min" and "Max".
class ABaseRandomAmountRewardDefinition : public ARandomRewardDefinition
{
public:
    Rewards::RandomAmountMode RandomAmountMode = Rewards::RandomAmountMode::One;
    int32_t Min = 1;
    int32_t Max = 1;

    /// One: 1. Min equal to Max: Min. Linear: uniform from Min to Max, both included. Normal_*: a normal draw over
    /// Min to Max at the mode's confidence level, rounded half to even. Another mode throws
    /// ArgumentOutOfRangeException.
    virtual int32_t GetAmount() const;

    /// Also reads "RandomAmountMode" (a mode outside the enumeration fails the asset), "Min" and "Max".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    ABaseRandomAmountRewardDefinition();
    ABaseRandomAmountRewardDefinition(int32_t min, int32_t max);
    ABaseRandomAmountRewardDefinition(int32_t min, int32_t max, Rewards::RandomMode randomMode, float probability);
};

} // namespace Vesk::Rewards
