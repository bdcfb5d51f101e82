// Reward displays: taking a display of a pooled preset and releasing it again, next to instantiating and
// destroying the same template, eight displays per iteration (time and allocations per display).
#include "bench/AllocationCounter.h"
#include "bench/BenchCounters.h"
#include "bench/BenchGame.h"
#include "currency/displays/CurrencyDefinitionDisplay.h"
#include "currency/displays/CurrencyDisplay.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "rewards/displays/CurrencyRewardDisplays.h"
#include "rewards/displays/RewardDisplaysPool.h"

#include <benchmark/benchmark.h>

#include <array>

namespace RewardDisplayPoolBench
{

using Engine::GameObject;
using Engine::Ptr;
using namespace Vesk::Rewards::Display;

constexpr int DisplaysPerIteration = 8;

// An engine with the display pool, a parent and a pooled preset of a currency instance display template (an icon
// and a value child, as the game's displays have).
class PoolScene
{
public:
    PoolScene() : game(2)
    {
        pool = GameObject::Create("Pool")->AddComponent<RewardDisplaysPool>();
        parent = GameObject::Create("Parent")->transform();
        prefab = Engine::Prefab::FromFiller("CurrencyReward", [](const Ptr<GameObject>& root) {
            auto display =
                root->AddComponent<Vesk::Rewards::CurrencyRewards::Display::Instances::CurrencyRewardInstanceDisplay>();
            display->CurrencyDefinitionDisplay =
                GameObject::Create("Icon", root->transform())
                    ->AddComponent<Vesk::CurrencySystem::View::CurrencyDefinitionDisplay>();
            display->CurrencyDisplay = GameObject::Create("Value", root->transform())
                                           ->AddComponent<Vesk::CurrencySystem::View::CurrencyDisplay>();
        });
        displayTemplate = Engine::Instantiate(prefab);
        displayTemplate->SetActive(false);
        preset = Engine::MakeObject<RewardInstanceDisplayPreset>();
        preset->SetDisplayTemplate(displayTemplate);
        preset->Pooled = true;
        preset->MaxPoolSize = DisplaysPerIteration;
    }

    Bench::BenchGame game;
    Ptr<RewardDisplaysPool> pool;
    Ptr<Engine::Transform> parent;
    Ptr<Engine::Prefab> prefab;
    Ptr<GameObject> displayTemplate;
    Ptr<RewardInstanceDisplayPreset> preset;
};

void PerDisplay(benchmark::State& state, uint64_t allocationsBefore)
{
    const double displays = static_cast<double>(state.iterations()) * DisplaysPerIteration;
    state.counters["ns_per_display"] = Bench::PerItem(DisplaysPerIteration);
    state.counters["allocs_per_display"] = static_cast<double>(Bench::AllocationCount() - allocationsBefore) / displays;
}

void BM_RewardDisplayPool_TakeAndRelease(benchmark::State& state)
{
    PoolScene scene;
    std::array<Ptr<ABaseRewardInstanceDisplay>, DisplaysPerIteration> taken;
    // Fill the stack once so that every take below is served by the pool.
    for (auto& display : taken)
        display = scene.preset->GetRewardInstanceDisplay(scene.parent, false);
    for (auto& display : taken)
        scene.pool->ReleaseDisplay(display);
    const uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state)
    {
        for (auto& display : taken)
            display = scene.preset->GetRewardInstanceDisplay(scene.parent, false);
        for (auto& display : taken)
            scene.pool->ReleaseDisplay(display);
    }
    PerDisplay(state, allocationsBefore);
    if (scene.pool->PooledCount(*scene.preset) != DisplaysPerIteration || scene.parent->childCount() != 0)
        state.SkipWithError("the displays did not go back to the pool");
}
BENCHMARK(BM_RewardDisplayPool_TakeAndRelease);

// Baseline: the same template copied under the same parent and destroyed at once, as without a pool.
void BM_RewardDisplayPool_Baseline_InstantiateAndDestroy(benchmark::State& state)
{
    PoolScene scene;
    std::array<Ptr<GameObject>, DisplaysPerIteration> made;
    const uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state)
    {
        for (auto& object : made)
        {
            object = Engine::Instantiate(scene.displayTemplate);
            object->transform()->SetParent(scene.parent, false);
        }
        for (auto& object : made)
            Engine::DestroyImmediate(object);
    }
    PerDisplay(state, allocationsBefore);
    if (scene.parent->childCount() != 0)
        state.SkipWithError("the copies were not destroyed");
}
BENCHMARK(BM_RewardDisplayPool_Baseline_InstantiateAndDestroy);

} // namespace RewardDisplayPoolBench
