#pragma once

#include <cstdint>

#include "platform/object/EnumRange.h"

namespace Vesk::Rewards
{

/// How a divider spreads more units than there are buckets. Authored data stores the numbers.
enum class AbundanceDistribution : int32_t
{
    /// Shares rising linearly by the steepness.
    Linear = 0,
    /// Random shares.
    Random = 1,
    /// A linear part and a random part of the amount.
    LinearWithRandom = 2,
};

} // namespace Vesk::Rewards

template <> struct Engine::EnumRange<Vesk::Rewards::AbundanceDistribution>
{
    static constexpr auto First = Vesk::Rewards::AbundanceDistribution::Linear,
                          Last = Vesk::Rewards::AbundanceDistribution::LinearWithRandom;
};
