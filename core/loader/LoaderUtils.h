#pragma once

#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/loader/ALoadItemDefinition.h"
#include "core/loader/LoadGroupDefinition.h"
#include "platform/sequence/Seq.h"

namespace Vesk::Loader
{

/// Helpers of the loader: the sequential-load switch and the topological sort of load items.
class LoaderUtils
{
public:
    /// Preference key of the sequential-load switch.
    static constexpr std::string_view DISABLE_PARALLEL_LOAD_PREFS_KEY = "GameLoader.DisableParallelLoad";

    /// True when the preference under DISABLE_PARALLEL_LOAD_PREFS_KEY is non-zero (default 0).
    static bool DisableParallelLoad();
    /// Stores 1 or 0 under DISABLE_PARALLEL_LOAD_PREFS_KEY.
    static void SetDisableParallelLoad(bool disable);

    /// The items of `groups` (and the items they reach as dependencies) in depth-first post-order: every
    /// item follows its sorting dependencies; cycles are cut silently.
    static std::vector<Engine::Ptr<ALoadItemDefinition>>
    SortLoadItems(const Engine::Seq<Engine::Ptr<LoadGroupDefinition>>& groups);

private:
    using VisitedSet = std::unordered_set<const ALoadItemDefinition*>;
    static void TopologicalSortUtil(const Engine::Ptr<ALoadItemDefinition>& item, VisitedSet& visited,
                                    std::vector<Engine::Ptr<ALoadItemDefinition>>& result);
};

} // namespace Vesk::Loader
