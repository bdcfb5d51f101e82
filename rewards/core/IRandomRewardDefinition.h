#pragma once

#include "rewards/core/IRewardDefinition.h"
#include "rewards/core/RandomMode.h"

namespace Vesk::Rewards::Interface
{

/// A definition gated by a chance, or weighted for its parent's pick.
class IRandomRewardDefinition : public virtual IRewardDefinition
{
public:
    virtual Rewards::RandomMode RandomMode() const = 0;
    virtual void SetRandomMode(Rewards::RandomMode randomMode) = 0;
    /// The chance (percent or 0 to 1, by the mode) or the weight.
    virtual float Probability() const = 0;
    virtual void SetProbability(float probability) = 0;
};

} // namespace Vesk::Rewards::Interface
