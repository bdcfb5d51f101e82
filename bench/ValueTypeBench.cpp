// Fixed-point arithmetic and date-time text next to their plain baselines: the same loops over doubles, and
// snprintf/strtol over the same dates.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/fixedpoint/Fixed64.h"
#include "platform/time/DateTime.h"
#include "platform/time/DateTimeText.h"

namespace
{
using Vesk::DataStructures::Fixed64;

// Measures fixed-point multiplication and division and ISO date text, with plain counterparts for
// each. The arithmetic benchmarks pass their operation to one shared fold, so only the number type
// and the operator differ. The date benchmarks share one list of dates, and the parsing input is
// that list written out by the formatter under test. Inputs are built before the timed loops, and
// throughput is reported as items processed.
constexpr int COUNT = 1024;

std::vector<double> Doubles()
{
    std::vector<double> values;
    for (int i = 0; i < COUNT; ++i)
        values.push_back(1.0 + (i % 97) * 0.37);
    return values;
}

std::vector<Fixed64> Fixeds()
{
    std::vector<Fixed64> values;
    for (const double value : Doubles())
        values.push_back(Fixed64::FromDouble(value));
    return values;
}

// Applies the operation to neighbouring values and adds the result to a running sum, so an item
// costs one addition besides the operation. Starting at index 1 gives 1023 items for 1024 values.
// The sum depends on every result, so no operation can be skipped.
template <class T, class Op> void Fold(benchmark::State& state, const std::vector<T>& values, Op op)
{
    for (auto _ : state)
    {
        T accumulator = values[0];
        for (int i = 1; i < COUNT; ++i)
            accumulator = op(values[i], values[i - 1]) + accumulator;
        benchmark::DoNotOptimize(accumulator);
    }
    state.SetItemsProcessed(state.iterations() * (COUNT - 1));
}

void BM_Fixed64Multiply(benchmark::State& state)
{
    Fold(state, Fixeds(), [](Fixed64 a, Fixed64 b) { return a * b; });
}
BENCHMARK(BM_Fixed64Multiply);

void BM_DoubleMultiplyBaseline(benchmark::State& state)
{
    Fold(state, Doubles(), [](double a, double b) { return a * b; });
}
BENCHMARK(BM_DoubleMultiplyBaseline);

void BM_Fixed64Divide(benchmark::State& state)
{
    Fold(state, Fixeds(), [](Fixed64 a, Fixed64 b) { return a / b; });
}
BENCHMARK(BM_Fixed64Divide);

void BM_DoubleDivideBaseline(benchmark::State& state)
{
    Fold(state, Doubles(), [](double a, double b) { return a / b; });
}
BENCHMARK(BM_DoubleDivideBaseline);

std::vector<Engine::DateTime> Dates()
{
    std::vector<Engine::DateTime> dates;
    const Engine::DateTime start(2024, 1, 1, Engine::DateTimeKind::Utc);
    // At the ten million ticks per second that the snprintf baseline uses, one step is 9 days, 2
    // minutes and 57.7777777 seconds. That varies the date and time fields, and the list spans a
    // little over 25 years.
    for (int i = 0; i < COUNT; ++i)
        dates.push_back(start + Engine::TimeSpan(int64_t{i} * 7'777'777'777'777));
    return dates;
}

std::vector<std::string> Texts()
{
    std::vector<std::string> texts;
    for (const auto& date : Dates())
        texts.push_back(Engine::DateTimeText::ToIsoString(date));
    return texts;
}

void BM_DateTimeFormat(benchmark::State& state)
{
    const auto dates = Dates();
    for (auto _ : state)
        for (const auto& date : dates)
            benchmark::DoNotOptimize(Engine::DateTimeText::ToIsoString(date));
    state.SetItemsProcessed(state.iterations() * COUNT);
}
BENCHMARK(BM_DateTimeFormat);

void BM_SnprintfFormatBaseline(benchmark::State& state)
{
    const auto dates = Dates();
    for (auto _ : state)
        for (const auto& date : dates)
        {
            // The text takes 28 characters and a terminator for four-digit years, so it fits.
            char buffer[40];
            std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lldZ", date.Year(), date.Month(),
                          date.Day(), date.Hour(), date.Minute(), date.Second(),
                          static_cast<long long>(date.Ticks() % 10'000'000));
            // Building a string charges the baseline for the result object that the formatter also
            // returns.
            benchmark::DoNotOptimize(std::string(buffer));
        }
    state.SetItemsProcessed(state.iterations() * COUNT);
}
BENCHMARK(BM_SnprintfFormatBaseline);

void BM_DateTimeParse(benchmark::State& state)
{
    const auto texts = Texts();
    for (auto _ : state)
        for (const auto& text : texts)
        {
            Engine::DateTime parsed;
            benchmark::DoNotOptimize(Engine::DateTimeText::TryParseIso(text, parsed));
            // The parsed value is kept observable as well as the success flag, so storing the
            // fields is part of the measured work.
            benchmark::DoNotOptimize(parsed);
        }
    state.SetItemsProcessed(state.iterations() * COUNT);
}
BENCHMARK(BM_DateTimeParse);

// Reads the six numbers with strtol, without any checking: the floor a parser of this layout can reach.
void BM_StrtolParseBaseline(benchmark::State& state)
{
    const auto texts = Texts();
    for (auto _ : state)
        for (const auto& text : texts)
        {
            const char* cursor = text.c_str();
            char* end = nullptr;
            long sum = 0;
            for (int field = 0; field < 6; ++field)
            {
                sum += std::strtol(cursor, &end, 10);
                // Steps over the separator. Without this, strtol would read the "-01" in
                // "2024-01-10" as minus one, and would stop at the "T" without advancing. The loop
                // ends after the seconds, so a fraction is not read.
                cursor = end + 1;
            }
            benchmark::DoNotOptimize(sum);
        }
    state.SetItemsProcessed(state.iterations() * COUNT);
}
BENCHMARK(BM_StrtolParseBaseline);

} // namespace
