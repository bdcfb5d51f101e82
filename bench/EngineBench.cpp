// The engine's frame loop: behaviour updates and routines, each next to a plain loop doing the same work.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <vector>

#include "bench/BenchCounters.h"
#include "platform/diagnostics/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

// Outside an anonymous namespace, and with two overriders of Update, so that the baseline's calls stay
// real virtual calls (the compiler cannot see every class that may derive from these).
namespace EngineBenchTypes
{

class Spinner : public Engine::MonoBehaviour
{
public:
    float angle = 0.0f;

    // Public here so that the baseline calls the very function the engine calls.
    void Update() override { angle += 1.0f; }
};

class LateSpinner : public Spinner
{
public:
    void Update() override { angle += 2.0f; }

protected:
    void LateUpdate() override { angle -= 1.0f; }
};

/// The plain baseline's objects: a virtual Update and the same payload as a Spinner, as large as a Spinner.
class PlainUpdatable
{
public:
    virtual ~PlainUpdatable() = default;
    virtual void Update() = 0;
};

class PlainSpinner : public PlainUpdatable
{
public:
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }

private:
    std::byte _rest[sizeof(Spinner) - sizeof(PlainUpdatable) - sizeof(float)] = {};
};

class PlainLateSpinner : public PlainSpinner
{
public:
    void Update() override { angle += 2.0f; }
};

} // namespace EngineBenchTypes

namespace
{

using EngineBenchTypes::Spinner;

class Waiter : public Engine::MonoBehaviour
{
public:
    static Engine::IEnumerator WaitLong() { co_yield Engine::WaitForSeconds(1.0e6f); }
    static Engine::IEnumerator OneFrame() { co_yield nullptr; }
};

using Bench::PerItem;

/// A running engine with one scene, for the duration of a benchmark.
class BenchEngine
{
public:
    BenchEngine()
    {
        Engine::Logger::SetStderrEnabled(false);
        runtime = std::make_unique<Engine::Runtime>();
        Engine::SceneManager::CreateScene("Bench");
    }
    ~BenchEngine()
    {
        runtime.reset();
        Engine::SceneManager::ResetForTests();
        Engine::Logger::SetStderrEnabled(true);
    }

    /// `count` objects with one Spinner each (the objects are kept by the scene).
    std::vector<Spinner*> AddSpinners(int count)
    {
        std::vector<Spinner*> spinners;
        for (int index = 0; index < count; ++index)
            spinners.push_back(Engine::GameObject::Create("Spinner")->AddComponent<Spinner>().get());
        return spinners;
    }

    std::unique_ptr<Engine::Runtime> runtime;
};

// One engine frame with 10,000 updating behaviours and 1,000 routines waiting.
void BM_EngineFrame(benchmark::State& state)
{
    constexpr int kBehaviours = 10000;
    constexpr int kRoutines = 1000;
    BenchEngine bench;
    bench.AddSpinners(kBehaviours);
    auto host = Engine::GameObject::Create("Waiters")->AddComponent<Waiter>();
    for (int index = 0; index < kRoutines; ++index)
        host->StartCoroutine(Waiter::WaitLong());
    bench.runtime->RunFrames(2); // Starts and first allocations out of the way

    for (auto _ : state)
        bench.runtime->RunFrame();

    state.counters["ns_per_update"] = PerItem(kBehaviours);
    state.counters["routines_waiting"] = bench.runtime->RunningCoroutineCount();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// A whole engine frame over components whose only work is their Update, per component.
void BM_EngineUpdate(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    BenchEngine bench;
    bench.AddSpinners(count);
    bench.runtime->RunFrames(2);

    for (auto _ : state)
        bench.runtime->RunFrame();

    state.counters["per_component"] = PerItem(count);
}
BENCHMARK(BM_EngineUpdate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// What the scene allocates for each Spinner, made the same way: an owner, a transform and the component, each
/// of the engine's size through make_shared, the owner's list of its parts growing as a game object's does.
class PlainEntity
{
public:
    explicit PlainEntity(std::vector<Engine::Ptr<void>>& entities)
    {
        auto owner = std::make_shared<Part<sizeof(Engine::GameObject)>>();
        owner->parts.push_back(std::make_shared<Part<sizeof(Engine::Transform)>>());
        auto spinner = std::make_shared<EngineBenchTypes::PlainSpinner>();
        owner->parts.push_back(spinner);
        updatable = spinner.get();
        entities.push_back(std::move(owner));
    }

    EngineBenchTypes::PlainUpdatable* updatable;

private:
    template <std::size_t Size> struct Part
    {
        std::vector<Engine::Ptr<void>> parts;
        std::byte rest[Size - sizeof(parts)] = {};
    };
};

// Baseline: a plain loop of virtual Update calls over as many heap objects as there are components, allocated
// as the scene allocates them.
void BM_EngineUpdateBaseline(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<Engine::Ptr<void>> entities;
    std::vector<EngineBenchTypes::PlainUpdatable*> objects;
    for (int index = 0; index < count; ++index)
        objects.push_back(PlainEntity(entities).updatable);

    for (auto _ : state)
    {
        for (EngineBenchTypes::PlainUpdatable* object : objects)
            object->Update();
        benchmark::ClobberMemory();
    }

    state.counters["per_component"] = PerItem(count);
}
BENCHMARK(BM_EngineUpdateBaseline)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Reference: the same loop of virtual calls over the engine's own components, which sit among their objects'
// other data. Each call reads the component's first line for its virtual table; the engine's update list
// keeps the function beside the pointer, so its pass reads only what Update itself touches.
void BM_EngineUpdateSameComponentsLoop(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    BenchEngine bench;
    std::vector<Spinner*> spinners = bench.AddSpinners(count);
    bench.runtime->RunFrames(2);

    for (auto _ : state)
    {
        for (Spinner* spinner : spinners)
            spinner->Update();
        benchmark::ClobberMemory();
    }

    state.counters["per_component"] = PerItem(count);
}
BENCHMARK(BM_EngineUpdateSameComponentsLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The frame in which 1,000 / 10,000 routines of one behaviour resume and end.
void BM_RoutinesEndingInOneFrame(benchmark::State& state)
{
    const int routines = static_cast<int>(state.range(0));
    BenchEngine bench;
    auto host = Engine::GameObject::Create("Host")->AddComponent<Waiter>();
    bench.runtime->RunFrames(2);

    for (auto _ : state)
    {
        state.PauseTiming();
        for (int index = 0; index < routines; ++index)
            host->StartCoroutine(Waiter::OneFrame());
        state.ResumeTiming();
        bench.runtime->RunFrame();
    }

    state.counters["per_routine"] = PerItem(routines);
    state.counters["left_running"] = host->runningCoroutineCount();
}
BENCHMARK(BM_RoutinesEndingInOneFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// The plainest routine: runs to its one suspension when called and ends when resumed.
struct BareRoutine
{
    struct promise_type
    {
        BareRoutine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

BareRoutine SuspendOnce() { co_await std::suspend_always{}; }

// Baseline: resuming as many bare coroutine handles to their end and destroying their frames.
void BM_RoutinesEndingInOneFrameBaseline(benchmark::State& state)
{
    const int routines = static_cast<int>(state.range(0));
    std::vector<std::coroutine_handle<BareRoutine::promise_type>> handles;
    handles.reserve(static_cast<size_t>(routines));

    for (auto _ : state)
    {
        state.PauseTiming();
        for (int index = 0; index < routines; ++index)
            handles.push_back(SuspendOnce().handle);
        state.ResumeTiming();
        for (auto handle : handles)
        {
            handle.resume();
            handle.destroy();
        }
        handles.clear();
    }

    state.counters["per_routine"] = PerItem(routines);
}
BENCHMARK(BM_RoutinesEndingInOneFrameBaseline)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
