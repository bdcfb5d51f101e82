#pragma once

#include "platform/object/EnumRange.h"

#include <cstdint>

namespace Vesk::Rewards
{

/// How a random reward definition decides whether it yields anything at all.
enum class RandomMode : int32_t
{
    WithoutRandom = 0,
    /// Passes with `Probability` percent.
    PercentChance = 1,
    /// Passes with `Probability` as a chance between 0 and 1.
    ZeroToOneChance = 2,
    /// Never passes on its own: only its parent multi definition's weighted draw picks it, by `Probability`.
    WeightedChance = 3,
};

} // namespace Vesk::Rewards

template <> struct Engine::EnumRange<Vesk::Rewards::RandomMode>
{
    static constexpr Vesk::Rewards::RandomMode First = Vesk::Rewards::RandomMode::WithoutRandom;
    static constexpr Vesk::Rewards::RandomMode Last = Vesk::Rewards::RandomMode::WeightedChance;
};
