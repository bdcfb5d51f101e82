// One engine frame with 10,000 updating behaviours and 1,000 routines waiting.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/diagnostics/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/SceneManager.h"

namespace
{

class Spinner : public Engine::MonoBehaviour
{
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 1.0f; }
};

class Waiter : public Engine::MonoBehaviour
{
public:
    static Engine::IEnumerator WaitLong() { co_yield Engine::WaitForSeconds(1.0e6f); }
};

void BM_EngineFrame(benchmark::State& state)
{
    constexpr int kBehaviours = 10000;
    constexpr int kRoutines = 1000;
    Engine::Logger::SetStderrEnabled(false);
    {
        Engine::Runtime runtime;
        Engine::SceneManager::CreateScene("Bench");
        for (int index = 0; index < kBehaviours; ++index)
            Engine::GameObject::Create("Spinner")->AddComponent<Spinner>();
        auto host = Engine::GameObject::Create("Waiters")->AddComponent<Waiter>();
        for (int index = 0; index < kRoutines; ++index)
            host->StartCoroutine(Waiter::WaitLong());
        runtime.RunFrames(2); // Starts and first allocations out of the way

        for (auto _ : state)
            runtime.RunFrame();

        state.counters["ns_per_update"] =
            benchmark::Counter(static_cast<double>(kBehaviours),
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
        state.counters["routines_waiting"] = runtime.RunningCoroutineCount();
    }
    Engine::SceneManager::ResetForTests();
    Engine::Logger::SetStderrEnabled(true);
}

} // namespace

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
