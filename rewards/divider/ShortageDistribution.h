#pragma once

#include <cstdint>

#include "platform/object/EnumRange.h"

namespace Vesk::Rewards
{

/// How a divider spreads fewer units than there are buckets. Authored data stores the numbers.
enum class ShortageDistribution : int32_t
{
    /// Each unit into a random bucket before the last (a bucket may get several).
    Random = 0,
    /// Each unit into a different random bucket.
    FlatRandom = 1,
    FillFromLeft = 2,
    FillFromRight = 3,
    /// Spread evenly, starting at the last bucket and ending at the first.
    Equidistant = 4,
};

} // namespace Vesk::Rewards

template <> struct Engine::EnumRange<Vesk::Rewards::ShortageDistribution>
{
    static constexpr auto First = Vesk::Rewards::ShortageDistribution::Random,
                          Last = Vesk::Rewards::ShortageDistribution::Equidistant;
};
