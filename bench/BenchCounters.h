#pragma once

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdint>

namespace Bench
{

/// The measured time divided by `items` (time per item, shown with an SI prefix, e.g. "4.1n").
inline benchmark::Counter PerItem(double items)
{
    return benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// Time per unit of the row's argument (per listener, per add): iterations times `state.range(0)`, inverted into a
/// rate named `name`.
inline void CountPerArg(benchmark::State& state, const char* name)
{
    state.counters[name] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

/// Page faults this process has taken so far (those served without reading from disk: memory handed back to the
/// system and touched again, fresh heap).
inline std::uint64_t PageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::uint64_t>(usage.ru_minflt);
}

} // namespace Bench
