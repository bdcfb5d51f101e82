#pragma once

#include <cstdint>

namespace Vesk::Conditions
{

/// How a value read by a condition (left) compares with its activation value (right).
enum class ComparisonActivationRule : int32_t
{
    /// left >= right.
    GreaterOrEqualsTo = 0,
    /// left > right.
    GreaterThan = 1,
    /// left == right.
    EqualsTo = 2,
    /// left <= right.
    LessOrEqualsTo = 3,
    /// left < right.
    LessThan = 4,
    /// left != right.
    NotEqualsTo = 5,
};

} // namespace Vesk::Conditions
