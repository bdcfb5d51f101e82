/*
 * Keeps the sequential-load switch in the preference store and puts load items in dependency
 * order. The sort is a depth-first walk: SortLoadItems prepares the groups and starts from their
 * items, TopologicalSortUtil recurses into dependencies, and both share one visited set and one
 * result list.
 */
#include "core/loader/LoaderUtils.h"

#include "core/loader/ALoadItemDefinition.h"
#include "core/loader/LoadGroupDefinition.h"
#include "platform/storage/PreferenceStore.h"

namespace Vesk::Loader::LoaderUtils
{

bool DisableParallelLoad()
{
    return Engine::PreferenceStore::Global()->GetInt(DISABLE_PARALLEL_LOAD_PREFS_KEY, 0) != 0;
}

void SetDisableParallelLoad(bool disable)
{
    Engine::PreferenceStore::Global()->SetInt(DISABLE_PARALLEL_LOAD_PREFS_KEY, disable ? 1 : 0);
}

std::vector<Engine::Ptr<ALoadItemDefinition>> SortLoadItems(const Engine::Seq<Engine::Ptr<LoadGroupDefinition>>& groups)
{
    std::vector<Engine::Ptr<LoadGroupDefinition>> groupList = groups.ToVector();
    // Every group is prepared before the first item is visited, because a dependency may lead the
    // walk into items of a later group.
    for (const Engine::Ptr<LoadGroupDefinition>& group : groupList)
        if (group)
            group->PrepareSorting();

    VisitedSet visited;
    std::vector<Engine::Ptr<ALoadItemDefinition>> result;
    for (const Engine::Ptr<LoadGroupDefinition>& group : groupList)
    {
        if (!group)
            continue;
        for (const Engine::Ptr<ALoadItemDefinition>& item : group->LoadItems())
            if (!visited.contains(item.get()))
                TopologicalSortUtil(item, visited, result);
    }
    return result;
}

void TopologicalSortUtil(const Engine::Ptr<ALoadItemDefinition>& item, VisitedSet& visited,
                         std::vector<Engine::Ptr<ALoadItemDefinition>>& result)
{
    // Null items end here, so a null entry in a group or dependency list never reaches the result.
    if (!item || visited.contains(item.get()))
        return;
    // Marked before its dependencies are visited: an item met again inside its own visit cuts the cycle.
    visited.insert(item.get());
    for (const Engine::Ptr<ALoadItemDefinition>& dependency : item->SortingDependencies())
        if (!visited.contains(dependency.get()))
            TopologicalSortUtil(dependency, visited, result);
    // If A depends on B and B on C, starting at A yields C, B, A. If A and B depend on each other,
    // starting at A yields B, A.
    result.push_back(item);
}

} // namespace Vesk::Loader::LoaderUtils
