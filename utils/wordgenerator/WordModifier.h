#pragma once

#include <cstdint>

namespace Vesk::Utils::WordGenerating
{

/// The case change applied to a whole generated word.
enum class WordModifier : int32_t
{
    Default = 0,
    AllUpper = 1,
    AllLower = 2,
    FirstUpper = 3,
    FirstLower = 4,
};

} // namespace Vesk::Utils::WordGenerating
