#pragma once

namespace Vesk::Core::Utils
{

/// Names one component of a vector.
enum class Dimension
{
    x = 0,
    y = 1,
    z = 2,
};

} // namespace Vesk::Core::Utils
