#pragma once

#include <cstdint>

namespace Cogfront
{

/// How a run of a mission ended.
enum class RunResultType : int32_t
{
    Undefined = -1,
    Failure = 0,
    Success = 1,
    Surrender = 2,
};

} // namespace Cogfront
