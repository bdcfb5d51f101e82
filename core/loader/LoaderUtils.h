#pragma once

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/loader/items/PrefabChildLoadableProvider.h"
#include "platform/object/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/sequence/Seq.h"

namespace Vesk::Loader
{

class ALoadItemDefinition;
class LoadGroupDefinition;

/// Helpers of the loader: the sequential-load switch, the topological sort of load items and the look-up of
/// the loadable components of a created object.
namespace LoaderUtils
{

/// Preference key of the sequential-load switch.
inline constexpr std::string_view DISABLE_PARALLEL_LOAD_PREFS_KEY = "GameLoader.DisableParallelLoad";

/// True when the preference under DISABLE_PARALLEL_LOAD_PREFS_KEY is non-zero (default 0).
bool DisableParallelLoad();
/// Stores 1 or 0 under DISABLE_PARALLEL_LOAD_PREFS_KEY.
void SetDisableParallelLoad(bool disable);

/// The items of `groups` (and the items they reach as dependencies) in depth-first post-order: every
/// item follows its sorting dependencies; cycles are cut silently.
std::vector<Engine::Ptr<ALoadItemDefinition>>
SortLoadItems(const Engine::Seq<Engine::Ptr<LoadGroupDefinition>>& groups);

/// The items a sort has already met.
using VisitedSet = std::unordered_set<const ALoadItemDefinition*>;
/// The sort's recursive step: visits `item`'s sorting dependencies, then appends `item` (SortLoadItems' own).
void TopologicalSortUtil(const Engine::Ptr<ALoadItemDefinition>& item, VisitedSet& visited,
                         std::vector<Engine::Ptr<ALoadItemDefinition>>& result);

/// A new list: when `gameObject` is alive, its own components of type T, then, when it carries a
/// PrefabChildLoadableProvider, that provider's components of type T. A component is listed once even when
/// the provider names the object itself, so that nothing is loaded twice.
template <class T> std::vector<Engine::Ptr<T>> GetLoadableComponents(const Engine::Ptr<Engine::GameObject>& gameObject)
{
    std::vector<Engine::Ptr<T>> components;
    if (!Engine::IsAlive(gameObject))
        return components;
    gameObject->GetComponents(components);
    if (Engine::Ptr<PrefabChildLoadableProvider> provider = gameObject->GetComponent<PrefabChildLoadableProvider>())
        for (Engine::Ptr<T>& component : provider->GetLoadableComponents<T>())
            if (std::find(components.begin(), components.end(), component) == components.end())
                components.push_back(std::move(component));
    return components;
}

} // namespace LoaderUtils

} // namespace Vesk::Loader
