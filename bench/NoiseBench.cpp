// Noise evaluation over a grid of points, next to a plain loop that reads the same points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/math/Vector3.h"
#include "utils/noise/INoiseFilter.h"
#include "utils/noise/Noise.h"
#include "utils/noise/NoiseFilterFactory.h"
#include "utils/noise/RigidNoiseSettings.h"
#include "utils/noise/SimpleNoiseSettings.h"

namespace
{

using Engine::Vector3;
using namespace Vesk::NoiseGen;

// 32 x 32 x 4 points spread over several noise cells.
const std::vector<Vector3>& Points()
{
    static const std::vector<Vector3> points = [] {
        std::vector<Vector3> made;
        for (int x = 0; x < 32; ++x)
            for (int y = 0; y < 32; ++y)
                for (int z = 0; z < 4; ++z)
                    made.emplace_back(x * 0.37f - 5.0f, y * 0.41f + 1.0f, z * 1.3f);
        return made;
    }();
    return points;
}

// The baseline: one cheap smooth function per point, so the loop and the memory reads are what is measured.
void BM_PlainLoopOverPoints(benchmark::State& state)
{
    for (auto _ : state)
    {
        float sum = 0.0f;
        for (const Vector3& point : Points())
            sum += std::sin(point.x) * point.y + point.z;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Points().size()));
}
BENCHMARK(BM_PlainLoopOverPoints);

void BM_NoiseEvaluate(benchmark::State& state)
{
    const Noise noise(1234);
    for (auto _ : state)
    {
        float sum = 0.0f;
        for (const Vector3& point : Points())
            sum += noise.Evaluate(point);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Points().size()));
}
BENCHMARK(BM_NoiseEvaluate);

// A filter of state.range(0) layers, evaluated through the filter interface.
template <class Settings> void BM_FilterEvaluate(benchmark::State& state)
{
    auto settings = Engine::MakeObject<Settings>();
    settings->NumLayers = static_cast<int32_t>(state.range(0));
    const Engine::Ptr<INoiseFilter> filter = NoiseFilterFactory::CreateNoiseFilter(settings);
    for (auto _ : state)
    {
        float sum = 0.0f;
        for (const Vector3& point : Points())
            sum += filter->Evaluate(point);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Points().size()));
}
BENCHMARK(BM_FilterEvaluate<SimpleNoiseSettings>)->Arg(1)->Arg(4);
BENCHMARK(BM_FilterEvaluate<RigidNoiseSettings>)->Arg(1)->Arg(4);

} // namespace
