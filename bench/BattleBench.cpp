// A battle frame (updates with every unit's behaviour step, physics steps, late update, end of frame) with N units
// per side, melee and area units mixed, and 10 damage areas striking every frame; and the target choice alone,
// which runs for every walking unit every frame, next to a plain loop over an array of positions that makes the
// same choice (the same filters, the same distances, ties to the later entry). Projectiles: 200 homing shots in
// flight through a frame, next to the same frame with their updates off and a plain loop doing their flight (the
// same arc, rotation and writes to the same transforms); and the battle frame of 100 units per side with 200 shots
// kept in flight (landing, hitting and fired again through the projectile spawner), next to the frame without them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchCounters.h"
#include "bench/BenchGame.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/battle/BattleEntityAreaDetector.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/projectiles/ArtileryProjectile.h"
#include "gameplay/projectiles/GuidedProjectile.h"
#include "gameplay/projectiles/ProjectileSpawnerController.h"
#include "gameplay/testing/BattleTestSupport.h"
#include "platform/PlatformModule.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/random/Random.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace
{

using Cogfront::AOEUnitController;
using Cogfront::MeleeUnitController;

constexpr int kDamageAreas = 10;
constexpr float kFrame = 1.0f / 60.0f;

// Two armies facing each other in columns of 10, 6 units apart; every fourth unit strikes an area. They never die,
// so the frame stays in its steady state: walking, then fighting along the front.
struct Battlefield
{
    explicit Battlefield(int perSide)
    {
        static Engine::RebootRegistry reboots;
        Cogfront::RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
        Engine::AttachPlatformServices(*game.runtime);
        definition = Cogfront::Testing::MakeMeleeDefinition(0.6f, 1.0f, 0.4f);
        definition->BaseHealth = 1e9f;
        for (int side = 0; side < 2; ++side)
            for (int index = 0; index < perSide; ++index)
            {
                const float x = (side == 0 ? -3.0f : 3.0f) + (side == 0 ? -1.0f : 1.0f) * 0.5f * (index / 10);
                const Engine::Vector3 position(x, -2.0f + 0.4f * static_cast<float>(index % 10), 0.0f);
                Cogfront::AUnitController* unit = nullptr;
                if (index % 4 == 3)
                {
                    const auto area = Cogfront::Testing::MakeUnit<AOEUnitController>(definition, side, position,
                                                                                     targets, {.Radius = 0.15f});
                    const auto zone = Engine::GameObject::Create("Zone", area->transform());
                    const auto box = zone->AddComponent<Engine::BoxCollider2D>();
                    box->SetIsTrigger(true);
                    box->SetSize({1.2f, 0.8f});
                    area->SetAttackZone(box);
                    unit = area.get();
                }
                else
                    unit = Cogfront::Testing::MakeUnit(definition, side, position, targets, {.Radius = 0.15f}).get();
                unit->EnableBehaviour();
                units.push_back(unit);
            }
        for (int index = 0; index < kDamageAreas; ++index)
        {
            const auto area = Engine::GameObject::Create("DamageArea");
            area->transform()->SetPosition({-4.0f + 0.9f * static_cast<float>(index), 0.0f, 0.0f});
            const auto box = area->AddComponent<Engine::BoxCollider2D>();
            box->SetIsTrigger(true);
            box->SetSize({0.8f, 4.0f});
            damageAreas.push_back(box);
        }
    }
    ~Battlefield() { Engine::Physics2D::ResetForTests(); }

    void Frame()
    {
        for (const auto& area : damageAreas)
            Cogfront::BattleEntityAreaDetector::DealAOEDamage(area.get(), *area, 1.0f, 1, nullptr);
        game.runtime->RunFrame(kFrame);
    }

    Bench::BenchGame game{2};
    Engine::Ptr<Cogfront::MeleeUnitDefinition> definition;
    std::shared_ptr<Cogfront::BattleTargetList> targets = std::make_shared<Cogfront::BattleTargetList>();
    std::vector<Cogfront::AUnitController*> units;
    std::vector<Engine::Ptr<Engine::BoxCollider2D>> damageAreas;
};

// The frame figures of a run: mean, 99th percentile and allocations per frame.
template <class Frame> void MeasureFrames(benchmark::State& state, Frame&& frame)
{
    std::vector<double> frameMs;
    frameMs.reserve(1 << 16);
    const uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        frame();
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const uint64_t allocations = Bench::AllocationCount() - allocationsBefore;
    Bench::SetFrameTimeCounters(state, frameMs);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_BattleFrame(benchmark::State& state)
{
    Battlefield field(static_cast<int>(state.range(0)));
    for (int warm = 0; warm < 600; ++warm) // ten seconds: the armies have met and their attack cycles run
        field.Frame();
    MeasureFrames(state, [&field] { field.Frame(); });
}
BENCHMARK(BM_BattleFrame)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// Every unit chooses its target once, as each walking unit does every frame.
void BM_BattleTargetChoice(benchmark::State& state)
{
    Battlefield field(static_cast<int>(state.range(0)));
    field.Frame();
    const uint64_t allocationsBefore = Bench::AllocationCount();
    int64_t found = 0;
    Engine::Ptr<Cogfront::ITargetable> target;
    for (auto _ : state)
        for (Cogfront::AUnitController* unit : field.units)
            found += unit->TryGetTarget(target) ? 1 : 0;
    benchmark::DoNotOptimize(found);
    state.counters["allocs_per_choice"] =
        static_cast<double>(Bench::AllocationCount() - allocationsBefore) /
        static_cast<double>(state.iterations() * static_cast<int64_t>(field.units.size()));
    state.counters["ns_per_choice"] = Bench::PerItem(static_cast<double>(field.units.size()));
}
BENCHMARK(BM_BattleTargetChoice)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// The baseline: the same choice over plain arrays of teams, states and positions.
void BM_BattleTargetChoicePlainLoop(benchmark::State& state)
{
    Battlefield field(static_cast<int>(state.range(0)));
    field.Frame();
    struct Plain
    {
        int32_t team;
        bool alive;
        bool targetable;
        Engine::Vector3 position;
    };
    std::vector<Plain> plain;
    for (const auto& candidate : *field.targets)
        plain.push_back(
            {candidate->Team(), !candidate->IsDead(), candidate->IsTargetable(), candidate->AimPoint()->position()});
    int64_t found = 0;
    for (auto _ : state)
        for (const Plain& self : plain)
        {
            float best = std::numeric_limits<float>::infinity();
            int chosen = -1;
            for (size_t index = 0; index < plain.size(); ++index)
            {
                const Plain& other = plain[index];
                if (other.team == self.team || !other.alive || !other.targetable)
                    continue;
                const float dx = other.position.x - self.position.x;
                if (self.team == 1 ? dx > 0.0f : dx < 0.0f)
                    continue;
                const float dy = other.position.y - self.position.y;
                const float dz = other.position.z - self.position.z;
                const float distance = dx * dx + dy * dy + dz * dz;
                if (distance <= best)
                {
                    best = distance;
                    chosen = static_cast<int>(index);
                }
            }
            found += chosen >= 0 ? 1 : 0;
        }
    benchmark::DoNotOptimize(found);
    state.counters["ns_per_choice"] = Bench::PerItem(static_cast<double>(plain.size()));
}
BENCHMARK(BM_BattleTargetChoicePlainLoop)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

constexpr int kProjectilesInFlight = 200;

// The level's projectile spawner over a running level (its list of projectiles in flight), firing at the units of a
// battlefield.
struct Volleys
{
    explicit Volleys(Battlefield& battlefield) : field(battlefield)
    {
        Engine::Random::InitState(7);
        levels = Engine::GameObject::Create("Levels")->AddComponent<Cogfront::LevelManager>();
        Cogfront::LevelManager* manager = levels.get();
        static_cast<void>(manager->Load(nullptr));
        level = Engine::MakeObject<Cogfront::LevelInstance>(nullptr, 0, 1);
        levels->SetCurrentLevelInstanceForTests(level);
        spawner = Engine::GameObject::Create("Projectiles")->AddComponent<Cogfront::ProjectileSpawnerController>();
    }

    // A shot from a unit of one side at one of the other, picked at random.
    Engine::Ptr<Cogfront::AProjectile<>> Fire(const Engine::Ptr<Engine::Prefab>& shot)
    {
        const auto& targets = *field.targets;
        const int half = static_cast<int>(targets.size()) / 2;
        const int from = Engine::Random::Range(0, static_cast<int>(targets.size()));
        const int to = from < half ? half + Engine::Random::Range(0, half) : Engine::Random::Range(0, half);
        const auto& shooter = targets[static_cast<size_t>(from)];
        return spawner->SpawnProjectile(
            shot, shooter->AimPoint()->position(), shooter->Team(),
            Engine::MakeObject<Cogfront::GuidedProjectile>(targets[static_cast<size_t>(to)], 0.5f), 1.0f);
    }
    void Refill(const Engine::Ptr<Engine::Prefab>& shot)
    {
        while (level->Projectiles().size() < kProjectilesInFlight)
            Fire(shot);
    }

    Battlefield& field;
    Engine::Ptr<Cogfront::LevelManager> levels;
    Engine::Ptr<Cogfront::LevelInstance> level;
    Engine::Ptr<Cogfront::ProjectileSpawnerController> spawner;
};

// Homing shots that fly for longer than the run, over two groups of 10 standing units: the flight alone.
void BM_ProjectilesInFlight(benchmark::State& state)
{
    Battlefield field(10);
    Volleys volleys(field);
    volleys.Refill(Cogfront::Testing::MakeProjectileTemplate(1e6f, 1.5f, true));
    field.game.runtime->RunFrame(kFrame);
    const uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state)
        field.game.runtime->RunFrame(kFrame);
    state.counters["allocs_per_frame"] =
        static_cast<double>(Bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
    state.counters["ns_per_projectile"] = Bench::PerItem(kProjectilesInFlight);
}
BENCHMARK(BM_ProjectilesInFlight)->Unit(benchmark::kMicrosecond);

// The baseline: the same frame with the projectiles' updates off, and a plain loop that flies them (the same homing,
// arc, rotation and transform writes).
void BM_ProjectilesInFlightPlainLoop(benchmark::State& state)
{
    Battlefield field(10);
    Volleys volleys(field);
    volleys.Refill(Cogfront::Testing::MakeProjectileTemplate(1e6f, 1.5f, true));
    struct Flight
    {
        Engine::Ptr<Engine::Transform> transform;
        Engine::Ptr<Cogfront::ITargetable> target;
        Engine::Vector3 start;
        float t;
    };
    std::vector<Flight> flights;
    for (const auto& projectile : volleys.level->Projectiles())
    {
        projectile->SetEnabled(false);
        const auto shot = std::static_pointer_cast<Cogfront::ArtileryProjectile>(projectile);
        flights.push_back({shot->transform(), shot->Parameters()->Target(), shot->transform()->position(), 0.0f});
    }
    const uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state)
    {
        field.game.runtime->RunFrame(kFrame);
        for (Flight& flight : flights)
        {
            const Engine::Vector3 aim = flight.target->AimPoint()->position();
            const Engine::Vector3 point =
                Cogfront::ArtileryProjectile::ArcPoint(flight.start, aim, 1.5f, flight.t / 1e6f);
            const Engine::Vector3 heading = point - flight.transform->position();
            if (heading.sqrMagnitude() > 0.0f)
                flight.transform->SetRotation(Engine::Quaternion::Slerp(
                    flight.transform->rotation(), Engine::Quaternion::FromToRotation(Engine::Vector3::right(), heading),
                    kFrame * 50.0f));
            flight.transform->SetPosition(point);
            flight.t += kFrame;
        }
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(Bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
    state.counters["ns_per_projectile"] = Bench::PerItem(kProjectilesInFlight);
}
BENCHMARK(BM_ProjectilesInFlightPlainLoop)->Unit(benchmark::kMicrosecond);

// The battle frame of 100 units per side with 200 shots of 0.5 s kept in flight: about 7 land, hit and are fired
// again each frame. Next to BM_BattleFrame/100.
void BM_BattleFrameWithProjectiles(benchmark::State& state)
{
    Battlefield field(static_cast<int>(state.range(0)));
    Volleys volleys(field);
    const auto shot = Cogfront::Testing::MakeProjectileTemplate(0.5f, 1.0f, false);
    for (int warm = 0; warm < 600; ++warm)
    {
        volleys.Refill(shot);
        field.Frame();
    }
    MeasureFrames(state, [&field, &volleys, &shot] {
        volleys.Refill(shot);
        field.Frame();
    });
}
BENCHMARK(BM_BattleFrameWithProjectiles)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
