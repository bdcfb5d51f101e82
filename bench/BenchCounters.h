#pragma once

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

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

/// The mean and the 99th percentile of frame times in milliseconds, as "mean_ms" and "p99_ms" after `prefix`;
/// sorts `frameMs`. Nothing is set for no frames.
inline void SetFrameTimeCounters(benchmark::State& state, std::vector<double>& frameMs, const char* prefix = "")
{
    if (frameMs.empty())
        return;
    std::sort(frameMs.begin(), frameMs.end());
    double total = 0.0;
    for (double ms : frameMs)
        total += ms;
    const std::string name(prefix);
    state.counters[name + "mean_ms"] = total / static_cast<double>(frameMs.size());
    state.counters[name + "p99_ms"] = frameMs[std::min(frameMs.size() - 1, frameMs.size() * 99 / 100)];
}

} // namespace Bench
