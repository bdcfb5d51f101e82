#pragma once

#include <cstdint>

namespace Vesk::Utils::Helpers
{

/// The shape a value is drawn with inside a range. Authored data stores the numbers.
enum class RandomDistribution : int32_t
{
    Uniform = 0,
    Normal60 = 1,
    Normal80 = 2,
    Normal90 = 3,
    Normal99 = 4,
    LinearLeft50 = 5,
    LinearLeft100 = 6,
    LinearRight50 = 7,
    LinearRight100 = 8,
    ExpoLeft2 = 9,
    ExpoLeft5 = 10,
    ExpoRight2 = 11,
    ExpoRight5 = 12,
};

} // namespace Vesk::Utils::Helpers
