// The game's numeric curves: a priced curve over a run of levels, and the growth function under an unbounded
// multiplying stage at a saved level far beyond any authored bound.
#include <benchmark/benchmark.h>

#include <limits>

#include "gameplay/utils/functions/LinearFunction.h"
#include "gameplay/utils/functions/MultiValueGrowthFunction.h"
#include "gameplay/utils/functions/PiecewiseContinuousLinearFunction.h"
#include "gameplay/utils/functions/PiecewiseFunction.h"

namespace
{

using namespace Cogfront;
using AdditionType = MultiValueGrowthFunctionEntry::AdditionType;

Engine::Ptr<MultiValueGrowthFunction> Growth(float multiplier)
{
    auto growth = Engine::MakeObject<MultiValueGrowthFunction>();
    growth->m_StartValue = 100.0f;
    auto add = Engine::MakeObject<MultiValueGrowthFunctionEntry>();
    add->m_CurrentType = AdditionType::SimpleIncrement;
    add->m_Increment = 5.0f;
    add->SetRangeTo(10.0f);
    auto multiply = Engine::MakeObject<MultiValueGrowthFunctionEntry>();
    multiply->m_CurrentType = AdditionType::Multiplier;
    multiply->m_Multiplier = multiplier;
    growth->m_Entries = {add, multiply};
    return growth;
}

// Levels 0 to 199 of a curve of three pieces, the last a broken line of four segments.
void BM_PiecewisePriceCurve(benchmark::State& state)
{
    auto line = Engine::MakeObject<PiecewiseContinuousLinearFunction>();
    for (float from : {0.0f, 20.0f, 50.0f, 120.0f})
    {
        auto segment = Engine::MakeObject<PiecewiseContinuousLinearFunction::SegmentEntry>(from);
        segment->m_Increment = from * 0.1f + 1.0f;
        line->m_Segments.push_back(segment);
    }
    PiecewiseFunction curve;
    for (float bound : {10.0f, 30.0f, std::numeric_limits<float>::infinity()})
    {
        auto piece = Engine::MakeObject<PiecewiseFunction::FunctionEntry>();
        piece->SetRangeTo(bound);
        if (bound < 30.0f)
        {
            auto linear = Engine::MakeObject<LinearFunction>();
            linear->m_Increment = bound;
            piece->m_Function = linear;
        }
        else
            piece->m_Function = line;
        curve.m_Functions.push_back(piece);
    }
    for (auto _ : state)
    {
        float sum = 0.0f;
        for (int level = 0; level < 200; ++level)
            sum += curve.Evaluate(static_cast<float>(level));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_PiecewisePriceCurve);

// A saved level of 10^9 under a doubling stage: the products settle at infinity after about 120 of them.
void BM_GrowthAtAHugeLevel(benchmark::State& state)
{
    const auto growth = Growth(2.0f);
    for (auto _ : state)
        benchmark::DoNotOptimize(growth->Evaluate(1e9f));
}
BENCHMARK(BM_GrowthAtAHugeLevel);

// The same level under a multiplier of -1: the sign swings, so the parity of the products left decides at once.
void BM_GrowthSwingingAtAHugeLevel(benchmark::State& state)
{
    const auto growth = Growth(-1.0f);
    for (auto _ : state)
        benchmark::DoNotOptimize(growth->Evaluate(1e9f));
}
BENCHMARK(BM_GrowthSwingingAtAHugeLevel);

} // namespace
