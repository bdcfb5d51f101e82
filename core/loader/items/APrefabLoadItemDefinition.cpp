/*
 * Creates a scene object through the derived class's CreateInstance, then loads the loadable
 * components found for it in parallel. The reports of those loads meet in one shared table, which
 * turns them into a single average for the caller's callback. The routine waits for the whole set
 * of loads before it ends.
 */
#include "core/loader/items/APrefabLoadItemDefinition.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/loader/ILoadable.h"
#include "core/loader/LoaderUtils.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/tasks/TaskCombinators.h"

namespace Vesk::Loader
{

namespace
{

// Removes every occurrence, searching on from the place of the last cut: "Audio(Clone)(Clone)"
// becomes "Audio".
std::string WithoutClone(std::string name)
{
    static constexpr std::string_view kClone = "(Clone)";
    for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone, at))
        name.erase(at, kClone.size());
    return name;
}

// The latest report of each loadable that has reported, in order of first report.
struct ProgressTable
{
    std::vector<std::pair<const ILoadable*, float>> Entries;

    // Returns the average after storing the report. It can fall when a loadable reports for the
    // first time: 0.8 alone gives 0.8, and a first 0.2 from another gives 0.5. The table holds at
    // least one entry by the time of the division.
    float Set(const ILoadable* loadable, float progress)
    {
        bool found = false;
        float sum = 0.0f;
        for (auto& entry : Entries)
        {
            if (entry.first == loadable)
            {
                entry.second = progress;
                found = true;
            }
            sum += entry.second;
        }
        if (!found)
        {
            Entries.emplace_back(loadable, progress);
            sum += progress;
        }
        return sum / static_cast<float>(Entries.size());
    }
};

} // namespace

Engine::Task<> APrefabLoadItemDefinition::LoadContent(LoadProgressCallback progress)
{
    // Keeps the item alive for the whole routine.
    Engine::Ptr<APrefabLoadItemDefinition> self = SharedAs<APrefabLoadItemDefinition>();
    Engine::Ptr<Engine::GameObject> instance = co_await CreateInstance();
    // Covers both a null result and an object destroyed before the wait ended; the exception fails
    // this item's task.
    if (!Engine::IsAlive(instance))
        throw Engine::InvalidOperationException("Load item '" + Name() + "' could not create its object");
    instance->SetName(WithoutClone(instance->Name()));

    // Shared with the callbacks, so the table lives as long as any loadable still holds one.
    auto table = std::make_shared<ProgressTable>();
    std::vector<Engine::Ptr<ILoadable>> loadables = LoaderUtils::GetLoadableComponents<ILoadable>(instance);
    std::vector<Engine::Task<>> loads;
    loads.reserve(loadables.size());
    for (const Engine::Ptr<ILoadable>& loadable : loadables)
    {
        // Serves only as an identity to compare in the table and is never dereferenced there.
        const ILoadable* key = loadable.get();
        loads.push_back(loadable->Load([table, key, progress](float reported) {
            float average = table->Set(key, reported);
            if (progress)
                progress(average);
        }));
    }
    co_await Engine::Tasks::WhenAll(std::move(loads));
}

} // namespace Vesk::Loader
