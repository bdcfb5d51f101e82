#pragma once

#include "rewards/generators/ARewardGeneratorPreset.h"
#include "rewards/generators/BundleDefinition.h"

namespace Vesk::Rewards::Generators
{

/// A preset that gives the rewards of a bundle.
class BundleRewardPreset : public ARewardGeneratorPreset<BundleDefinition>
{
};

} // namespace Vesk::Rewards::Generators
