/*
 * Builds coroutines that wait on each other: StartUp awaits LoadAll, which awaits one LoadItem per
 * item, and an item awaits the Done of those it depends on. A FrameGuard in each frame counts its
 * destruction in the shared Probe, which must therefore outlive the frames.
 */
#include "platform/testing/LoadRoutineChain.h"

#include <functional>
#include <utility>

#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/TaskCombinators.h"

namespace Engine::LoadRoutineChain
{

namespace
{
bool NeverTrue() { return false; }
} // namespace

Task<> LoadItem(std::shared_ptr<Item> item, Probe* probe)
{
    FrameGuard guard{probe};
    std::vector<Task<>> dependencies;
    for (const std::shared_ptr<Item>& dependency : item->Dependencies)
        dependencies.push_back(dependency->Done.Task());
    Task<> dependenciesDone = Tasks::WhenAll(std::move(dependencies));
    co_await dependenciesDone;
    std::function<bool()> never = NeverTrue;
    // Zero frames still counts as a value and goes to DelayFrame; only an empty ContentFrames
    // picks the endless wait, which leaves Done unset.
    Task<> content = item->ContentFrames ? Tasks::DelayFrame(*item->ContentFrames) : Tasks::WaitUntil(never);
    co_await content;
    ++probe->Resumed;
    item->Done.TrySetResult();
}

Task<> LoadAll(std::vector<std::shared_ptr<Item>> items, Probe* probe)
{
    FrameGuard guard{probe};
    std::vector<Task<>> loads;
    for (const std::shared_ptr<Item>& item : items)
        loads.push_back(LoadItem(item, probe));
    Task<> loaded = Tasks::WhenAll(std::move(loads));
    co_await loaded;
    ++probe->Resumed;
}

Task<> StartUp(Probe* probe, std::optional<int> contentFrames)
{
    FrameGuard guard{probe};
    auto first = std::make_shared<Item>();
    auto second = std::make_shared<Item>();
    first->ContentFrames = contentFrames;
    // The second item gets no ContentFrames, so StartUp stays waiting even after the first
    // completes: Resumed reaches 1 at most.
    second->Dependencies.push_back(first);
    Task<> load = LoadAll({first, second}, probe);
    co_await load;
    ++probe->Resumed;
}

} // namespace Engine::LoadRoutineChain
