// The gear machine on a full 7 × 7 grid (a source in the centre, action gears in every other slot): one hit of the
// source, which reaches all 48 gears, and one recomputation of the grid's speed previews after a change. Each is
// measured next to a plain breadth-first search over an int array of the same shape doing the same writes.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"
#include "gameplay/gears/ActionGearController.h"
#include "gameplay/gears/GearDefinitions.h"
#include "gameplay/gears/GearFactory.h"
#include "gameplay/gears/SourceGearController.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridSlotController.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"

namespace
{

using namespace Cogfront;

constexpr int32_t kGearGridSide = 7;
constexpr int32_t kGearGridCells = kGearGridSide * kGearGridSide;
constexpr int32_t kGearGridCentre = kGearGridSide / 2;

template <class TController> Engine::Ptr<Engine::Prefab> BenchGearTemplate(const char* name)
{
    return Engine::Prefab::FromBuilder(name, [name]() {
        const auto gear = Engine::GameObject::Create(name);
        gear->AddComponent<TController>();
        return gear;
    });
}

// The full grid, its action gears switched on as in a battle.
struct FullGearGrid
{
    FullGearGrid()
    {
        const auto root = Engine::GameObject::Create("Level");
        grid = root->AddComponent<GridController>();
        const auto factory = root->AddComponent<GearFactory>();
        factory->SetTemplates(BenchGearTemplate<ActionGearController>("ActionGear"),
                              BenchGearTemplate<SourceGearController>("SourceGear"), nullptr, nullptr);
        std::vector<Engine::Ptr<GridSlotController>> slots;
        for (int32_t index = 0; index < kGearGridCells; ++index)
            slots.push_back(Engine::GameObject::Create("Slot", root->transform())->AddComponent<GridSlotController>());
        grid->SetSlots(Engine::Vector2Int(kGearGridSide, kGearGridSide), slots);
        const auto sourceDefinition = Engine::MakeObject<SourceGearDefinition>();
        const auto actionDefinition = Engine::MakeObject<ActionGearDefinition>();
        for (int32_t index = 0; index < kGearGridCells; ++index)
        {
            const bool centre = index == kGearGridCentre * kGearGridSide + kGearGridCentre;
            const auto gear = factory->CreateGear(centre ? Engine::Ptr<ABaseGearDefinition>(sourceDefinition)
                                                         : Engine::Ptr<ABaseGearDefinition>(actionDefinition));
            slots[static_cast<size_t>(index)]->SetGear(gear);
            if (centre)
                source = std::dynamic_pointer_cast<SourceGearController>(gear);
            else
                gear->EnableBehaviour();
        }
    }

    Engine::Ptr<GridController> grid;
    Engine::Ptr<SourceGearController> source;
};

// The plain shape: 1 for a gear, 2 for the source, with a fill per cell.
struct PlainGrid
{
    PlainGrid()
    {
        cells.fill(1);
        cells[kGearGridCentre * kGearGridSide + kGearGridCentre] = 2;
        fill.fill(0.0f);
    }

    // Breadth first from `start` through gear cells, writing each reached cell's fill.
    int32_t Reach(int32_t start, float fillPerStep)
    {
        static constexpr std::array<std::array<int32_t, 2>, 4> kOffsets{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
        visited.fill(0);
        int32_t head = 0;
        int32_t tail = 0;
        queue[tail++] = start;
        visited[start] = 1;
        while (head < tail)
        {
            const int32_t cell = queue[head++];
            fill[cell] += fillPerStep;
            const int32_t x = cell % kGearGridSide;
            const int32_t y = cell / kGearGridSide;
            for (const auto& offset : kOffsets)
            {
                const int32_t nx = x + offset[0];
                const int32_t ny = y + offset[1];
                if (nx < 0 || ny < 0 || nx >= kGearGridSide || ny >= kGearGridSide)
                    continue;
                const int32_t next = nx + ny * kGearGridSide;
                if (cells[next] == 1 && visited[next] == 0)
                {
                    visited[next] = 1;
                    queue[tail++] = next;
                }
            }
        }
        return tail;
    }

    std::array<int32_t, kGearGridCells> cells{};
    std::array<int32_t, kGearGridCells> visited{};
    std::array<int32_t, kGearGridCells> queue{};
    std::array<float, kGearGridCells> fill{};
};

void ReportAllocations(benchmark::State& state, uint64_t before)
{
    state.counters["allocs_per_item"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

// One hit of the source to its right: the 48 connected gears found and each given its step.
void BM_GearMachineSourceHit(benchmark::State& state)
{
    Bench::BenchGame bench;
    {
        FullGearGrid machine;
        machine.source->TriggerInDirection(GridNeighbourDirection::Right);
        const uint64_t before = Bench::AllocationCount();
        for (auto _ : state)
            machine.source->TriggerInDirection(GridNeighbourDirection::Right);
        ReportAllocations(state, before);
    }
}
BENCHMARK(BM_GearMachineSourceHit);

// Baseline: a breadth-first search from the same cell over an int array of the grid's shape, adding each cell's fill.
void BM_GearMachineSourceHitBaselinePlainSearch(benchmark::State& state)
{
    PlainGrid plain;
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(plain.Reach(kGearGridCentre * kGearGridSide + kGearGridCentre + 1, 0.28f));
    ReportAllocations(state, before);
}
BENCHMARK(BM_GearMachineSourceHitBaselinePlainSearch);

// One recomputation of the speed previews after a grid change: the connected groups of the whole grid, the
// source's steps per group and every action gear's preview.
void BM_GearMachineGridChangePreview(benchmark::State& state)
{
    Bench::BenchGame bench;
    {
        FullGearGrid machine;
        machine.grid->OnGridChanged();
        const uint64_t before = Bench::AllocationCount();
        for (auto _ : state)
            machine.grid->OnGridChanged();
        ReportAllocations(state, before);
    }
}
BENCHMARK(BM_GearMachineGridChangePreview);

// Baseline: the groups of the same int array by breadth-first searches from each unvisited gear cell, writing every
// reached cell's preview.
void BM_GearMachineGridChangePreviewBaselinePlainSearch(benchmark::State& state)
{
    PlainGrid plain;
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
    {
        std::array<int32_t, kGearGridCells> grouped{};
        int32_t groups = 0;
        for (int32_t cell = 0; cell < kGearGridCells; ++cell)
        {
            if (plain.cells[cell] != 1 || grouped[cell] != 0)
                continue;
            plain.Reach(cell, 0.2f);
            for (int32_t reached = 0; reached < kGearGridCells; ++reached)
                grouped[reached] |= plain.visited[reached];
            ++groups;
        }
        benchmark::DoNotOptimize(groups);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_GearMachineGridChangePreviewBaselinePlainSearch);

} // namespace
