#pragma once

#include <cstdint>

namespace Vesk::Utils::Logic
{

/// How a gate combines the states of its inputs.
enum class LogicGate : int32_t
{
    AND = 0,
    OR = 1,
    /// Exactly one input is true.
    XOR = 2,
    NAND = 3,
    NOR = 4,
    XNOR = 5,
    /// Always true; the inputs are not asked.
    TRUE = 6,
    /// Always false; the inputs are not asked.
    FALSE = 7,
};

} // namespace Vesk::Utils::Logic
