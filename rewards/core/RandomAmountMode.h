#pragma once

#include "platform/object/EnumRange.h"

#include <cstdint>

namespace Vesk::Rewards
{

/// How many times a random-amount definition rolls its reward: once, uniformly from Min to Max, or normally
/// distributed over Min to Max at a confidence level.
enum class RandomAmountMode : int32_t
{
    One = 0,
    Linear = 1,
    Normal_60 = 2,
    Normal_80 = 3,
    Normal_90 = 4,
    Normal_95 = 5,
    Normal_98 = 6,
    Normal_99 = 7,
    Normal_998 = 8,
    Normal_999 = 9,
};

} // namespace Vesk::Rewards

template <> struct Engine::EnumRange<Vesk::Rewards::RandomAmountMode>
{
    static constexpr Vesk::Rewards::RandomAmountMode First = Vesk::Rewards::RandomAmountMode::One;
    static constexpr Vesk::Rewards::RandomAmountMode Last = Vesk::Rewards::RandomAmountMode::Normal_999;
};
