#pragma once

#include <benchmark/benchmark.h>

namespace Bench
{

/// The measured time divided by `items` (time per item, shown with an SI prefix, e.g. "4.1n").
inline benchmark::Counter PerItem(double items)
{
    return benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace Bench
