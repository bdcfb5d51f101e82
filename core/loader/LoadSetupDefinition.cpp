/*
 * Runs the start-up in one of two modes and, before either, decides which waits must be dropped so
 * that nothing waits forever. The sequential plan walks the sorted items and drops waits on items
 * placed later; the parallel plan simulates the load as a wait graph and cuts one waiter at a time
 * until the simulation completes. Both record their result in the `_skippedWaits` lists of the
 * items or groups, so planning has to finish before the first load starts. Initialize comes before
 * Load, because the sequential plan leaves out items that have no completion source.
 */
#include "core/loader/LoadSetupDefinition.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <string>
#include <unordered_map>

#include "core/logging/Debug.h"
#include "core/loader/LoaderUtils.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/sequence/Generator.h"
#include "platform/tasks/TaskCombinators.h"

namespace Vesk::Loader
{

namespace
{

using ItemPtr = Engine::Ptr<ALoadItemDefinition>;
using GroupPtr = Engine::Ptr<LoadGroupDefinition>;

// Takes the setup by value so that the coroutine frame shares ownership while the walk is
// suspended; `groups` refers into it. Availability and validity are tested when the walk reaches
// an entry, not when the sequence is made.
Engine::Generator<ItemPtr> ValidItemsOf(Engine::Ptr<const LoadSetupDefinition> setup)
{
    int groupIndex = -1;
    const auto& groups = setup->Groups();
    // Indexing and re-reading the size on each step means that a list replaced between two yields
    // leaves no stale iterator here.
    for (size_t position = 0; position < groups.size(); ++position)
    {
        GroupPtr group = groups[position];
        if (group && !group->IsAvailable())
            continue;
        // Counts null and available groups but not unavailable ones, so the reported index can
        // differ from the list position: for a disabled group followed by a null entry, the null
        // is reported at index 0, not 1.
        ++groupIndex;
        if (!group)
        {
            VDEBUG_LOG_ERROR_FORMAT("Group at index {0} is null ", groupIndex);
            Engine::AssetDatabase::ReportContentError(*setup);
            continue;
        }
        const auto& items = group->LoadItems();
        for (size_t index = 0; index < items.size(); ++index)
        {
            ItemPtr item = items[index];
            if (!item)
            {
                VDEBUG_LOG_ERROR_FORMAT("Load item at index {0} in group '{1}' is null", static_cast<int>(index),
                                        group->UniqueID());
                Engine::AssetDatabase::ReportContentError(*group);
                continue;
            }
            if (item->IsValid())
                co_yield item;
        }
    }
}

// Joins the names for a message: A and B give "'A', 'B'", and an empty list gives an empty text.
std::string QuotedNames(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "'" : ", '") + name + "'";
    return text;
}

// Reports only; the caller must also call SkipWait, or the wait stays in place.
void LogItemNotLoaded(const ALoadItemDefinition& item, const ALoadItemDefinition& dependency)
{
    VDEBUG_LOG_ERROR("Load item '" + item.Name() + "' depends on '" + dependency.Name() +
                     "', which the setup does not load; it starts without waiting for it");
    Engine::AssetDatabase::ReportContentError(item);
}

// The shortest chain of waits from `from` to `to`, both included; empty when `to` cannot be reached.
template <class WaitsOf> std::vector<size_t> WaitChain(size_t from, size_t to, const WaitsOf& waitsOf)
{
    // Maps each reached node to the node it was first reached from. The start maps to itself, so
    // when `from` equals `to` the search is skipped and the chain is that single node, which is
    // how an item depending on itself is shown.
    std::unordered_map<size_t, size_t> reachedFrom{{from, from}};
    std::deque<size_t> pending{from};
    while (!pending.empty() && !reachedFrom.contains(to))
    {
        size_t node = pending.front();
        pending.pop_front();
        // Breadth first, and emplace refuses a node already reached: this keeps the first,
        // shortest way to each node and ends the search in a graph with cycles.
        for (size_t next : waitsOf(node))
            if (reachedFrom.emplace(next, node).second)
                pending.push_back(next);
    }
    std::vector<size_t> chain;
    if (!reachedFrom.contains(to))
        return chain;
    // Follows the predecessors back from `to`, so the chain is built in reverse and turned round
    // below.
    for (size_t node = to; node != from; node = reachedFrom.at(node))
        chain.push_back(node);
    chain.push_back(from);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// "cycle 'B' -> 'A' -> 'C' -> 'B'": the waiter, then the chain by which what it waits for comes back to it.
std::string CycleText(const std::string& waiter, const std::vector<std::string>& chain)
{
    std::string text = "cycle '" + waiter + "'";
    for (const std::string& name : chain)
        text += " -> '" + name + "'";
    return text;
}

// The cycles, then the setup: "(cycle 'B' -> 'A' -> 'B', setup 'main' from 'loader/Main.json')".
std::string CycleDetails(const std::vector<std::string>& cycles, const LoadSetupDefinition& setup)
{
    // Without cycles only the setup part remains, as in "(setup 'main')"; the path is added only
    // when there is one.
    std::string text = "(";
    for (const std::string& cycle : cycles)
        text += cycle + ", ";
    text += "setup '" + setup.UniqueID() + "'";
    if (!setup.AssetPath().empty())
        text += " from '" + setup.AssetPath() + "'";
    return text + ")";
}

// One message covers all the waits that a single item loses, so callers collect the names first.
void LogItemCycle(const ALoadItemDefinition& item, const std::vector<std::string>& dependencies,
                  const std::string& details)
{
    VDEBUG_LOG_ERROR("Load items wait for each other in a dependency cycle: '" + item.Name() +
                     "' starts without waiting for " + QuotedNames(dependencies) + " " + details);
    Engine::AssetDatabase::ReportContentError(item);
}

// The parallel load as a wait graph: groups wait for groups, each (group, item) start waits for its
// group's dependencies and the item's dependencies; an item is done once any of its starts is done.
struct ParallelPlan
{
    struct Group
    {
        GroupPtr Definition;
        std::vector<size_t> Dependencies; // kept waits, as group indices
        std::vector<size_t> Starts;       // indices into Starts
        // Set once all kept dependencies are done; only then may the group's starts run.
        bool Ready = false;
        // Set once the group is ready and all its starts are done; a group without valid items is
        // therefore done as soon as it is ready.
        bool Done = false;
    };
    struct Item
    {
        ItemPtr Definition;
        std::vector<size_t> Dependencies; // kept waits, as item indices
        bool Done = false;
    };
    // One entry per listing of an item in a group: an item listed in two groups has two starts but
    // one Item.
    struct Start
    {
        size_t Group = 0;
        size_t Item = 0;
        bool Done = false;
    };

    std::vector<Group> Groups;
    std::vector<Item> Items;
    std::vector<Start> Starts;

    // Runs every wait that can end; answers whether everything completed.
    bool Settle()
    {
        // Flags only ever turn true, so the passes end, and a later call after a cut goes on from
        // where this one stopped. Example: group 0 holds A, group 1 holds B and depends on group
        // 0. Pass one makes group 0 ready, A done and group 0 done; pass two does the same for
        // group 1 and B; pass three changes nothing.
        bool changed = true;
        while (changed)
        {
            changed = false;
            for (Group& group : Groups)
                if (!group.Ready && AllGroupsDone(group.Dependencies))
                    changed = group.Ready = true;
            for (Start& start : Starts)
                if (!start.Done && Groups[start.Group].Ready && AllItemsDone(Items[start.Item].Dependencies))
                    changed = start.Done = Items[start.Item].Done = true;
            for (Group& group : Groups)
                if (!group.Done && group.Ready && AllStartsDone(group.Starts))
                    changed = group.Done = true;
        }
        // Testing the groups is enough, since each start belongs to a group and each item has at
        // least one start.
        return std::all_of(Groups.begin(), Groups.end(), [](const Group& group) { return group.Done; });
    }

    // The unfinished items that `item` still waits for: its kept dependencies, and the items of the groups
    // that one of its groups still waits for.
    std::vector<size_t> ItemWaits(size_t item) const
    {
        std::vector<size_t> waits;
        for (size_t dependency : Items[item].Dependencies)
            if (!Items[dependency].Done)
                waits.push_back(dependency);
        // Group waits are turned into item waits so that a cycle through both kinds is found.
        // Example: a in group 0 depends on b in group 1, and group 1 depends on group 0; b then
        // waits for a, and the chain closes. An item may be added twice, which WaitChain ignores.
        for (const Start& start : Starts)
        {
            if (start.Item != item || start.Done)
                continue;
            for (size_t groupDependency : Groups[start.Group].Dependencies)
                if (!Groups[groupDependency].Done)
                    for (size_t index : Groups[groupDependency].Starts)
                        if (!Items[Starts[index].Item].Done)
                            waits.push_back(Starts[index].Item);
        }
        return waits;
    }

    // The unfinished groups that `group` still waits for.
    std::vector<size_t> GroupWaits(size_t group) const
    {
        std::vector<size_t> waits;
        for (size_t dependency : Groups[group].Dependencies)
            if (!Groups[dependency].Done)
                waits.push_back(dependency);
        return waits;
    }

    // Like the two helpers below, answers true for an empty list, so whatever has no waits left
    // can proceed.
    bool AllGroupsDone(const std::vector<size_t>& groups) const
    {
        return std::all_of(groups.begin(), groups.end(), [this](size_t index) { return Groups[index].Done; });
    }
    bool AllItemsDone(const std::vector<size_t>& items) const
    {
        return std::all_of(items.begin(), items.end(), [this](size_t index) { return Items[index].Done; });
    }
    bool AllStartsDone(const std::vector<size_t>& starts) const
    {
        return std::all_of(starts.begin(), starts.end(), [this](size_t index) { return Starts[index].Done; });
    }
};

} // namespace

// Includes unavailable groups, so their items have a completion source too and pass the test for
// one in PlanSequentialLoad.
void LoadSetupDefinition::Initialize()
{
    for (const GroupPtr& group : m_Groups)
        if (group)
            group->Initialize();
}

// After this the items have no completion source, so a further Load needs Initialize first.
void LoadSetupDefinition::Terminate()
{
    for (const GroupPtr& group : m_Groups)
        if (group)
            group->Terminate();
}

Engine::Task<> LoadSetupDefinition::Load()
{
    // Keeps the setup alive for the whole routine.
    Engine::Ptr<LoadSetupDefinition> self = SharedAs<LoadSetupDefinition>();

    if (LoaderUtils::DisableParallelLoad())
    {
        std::vector<ItemPtr> items = PlanSequentialLoad();
        // Each load is awaited before the next one starts, so an item that waited for a later one
        // would block the loop for good; the plan has dropped such waits.
        for (const ItemPtr& item : items)
        {
            Engine::Task<> itemLoad = item->Load();
            co_await itemLoad;
        }
        co_return;
    }

    // Has to precede the first group->Load(), as a group or item that is already waiting would not
    // profit from a wait skipped later.
    PlanParallelLoad();
    std::vector<Engine::Task<>> groupLoads;
    for (const GroupPtr& group : GetAvailableLoadGroups())
        groupLoads.push_back(group->Load());
    Engine::Task<> groupsDone = Engine::Tasks::WhenAll(std::move(groupLoads));
    co_await groupsDone;
}

Engine::Seq<GroupPtr> LoadSetupDefinition::GetAvailableLoadGroups() const
{
    // Not used by the predicate itself: capturing it keeps the setup, and with it m_Groups, alive
    // while the lazy sequence exists.
    Engine::Ptr<const LoadSetupDefinition> self = SharedAs<LoadSetupDefinition>();
    return Engine::Seq<GroupPtr>::FromView(m_Groups).Where(
        [self](const GroupPtr& group) { return group && group->IsAvailable(); });
}

Engine::Seq<ItemPtr> LoadSetupDefinition::GetValidLoadItems() const
{
    Engine::Ptr<const LoadSetupDefinition> self = SharedAs<LoadSetupDefinition>();
    // Each walk calls the factory again and gets a fresh generator, which shares ownership of the
    // setup.
    return Engine::Seq<ItemPtr>::FromGenerator([self]() { return ValidItemsOf(self); });
}

Engine::Seq<ItemPtr> LoadSetupDefinition::GetValidLoadItemsSorted() const
{
    // The sorted list can hold invalid items, hence the filter; the order is fixed now, while
    // validity is asked during the walk.
    return Engine::Seq<ItemPtr>::FromVector(LoaderUtils::SortLoadItems(GetAvailableLoadGroups()))
        .Where([](const ItemPtr& item) { return item->IsValid(); });
}

std::vector<ItemPtr> LoadSetupDefinition::PlanSequentialLoad() const
{
    std::vector<ItemPtr> items;
    for (const ItemPtr& item : GetValidLoadItemsSorted())
    {
        if (!item->CompletionSource())
        {
            // Reached only as a dependency and in no group of this setup: never initialised.
            VDEBUG_LOG_ERROR("Load item '" + item->Name() + "' is in no group of the setup '" + UniqueID() +
                             "'; it is not loaded");
            Engine::AssetDatabase::ReportContentError(*item);
            continue;
        }
        items.push_back(item);
    }

    // Positions count only the items that will be loaded, so a dependency missing here is one this
    // load never completes.
    std::unordered_map<const ALoadItemDefinition*, size_t> positions;
    for (size_t index = 0; index < items.size(); ++index)
        positions.emplace(items[index].get(), index);

    // What the sort made each item follow: its own dependencies and the items of its group's dependencies.
    auto sortedAfter = [&items, &positions](size_t index) {
        std::vector<size_t> waits;
        auto add = [&positions, &waits](const ItemPtr& dependency) {
            if (!dependency || !dependency->IsValid())
                return;
            if (auto found = positions.find(dependency.get()); found != positions.end())
                waits.push_back(found->second);
        };
        for (const ItemPtr& dependency : items[index]->Dependencies())
            add(dependency);
        // The group is the one recorded on the item for the sort that ran above. Its dependencies
        // count as well, because a cycle can lead through a group dependency without any item
        // naming the other.
        if (GroupPtr group = items[index]->SortingPreparedGroup())
            for (const GroupPtr& groupDependency : group->Dependencies())
                if (groupDependency)
                    for (const ItemPtr& dependency : groupDependency->LoadItems())
                        add(dependency);
        return waits;
    };

    for (size_t index = 0; index < items.size(); ++index)
    {
        ALoadItemDefinition& item = *items[index];
        // Drops the result of an earlier plan, so that waits skipped for a previous load are
        // judged anew.
        item._skippedWaits.clear();
        std::vector<std::string> cycle;
        std::vector<std::string> cycles;
        for (const ItemPtr& dependency : item.Dependencies())
        {
            // The last test keeps a dependency listed twice from being reported twice.
            if (!dependency || !dependency->IsValid() || item.IsWaitSkipped(dependency.get()))
                continue;
            // Example: B and A depend on each other and are sorted as B, A. For B at index 0, A is
            // found at 1, so the wait is dropped and "cycle 'B' -> 'A' -> 'B'" is logged. For A at
            // index 1, B is found at 0 and the wait stays. An item depending on itself has equal
            // positions and counts as a cycle.
            auto found = positions.find(dependency.get());
            if (found == positions.end())
                LogItemNotLoaded(item, *dependency);
            else if (found->second >= index)
            {
                // Placed after this item: the sort met it again on the way here, so it leads back to this item.
                cycle.push_back(dependency->Name());
                std::vector<std::string> chain;
                for (size_t member : WaitChain(found->second, index, sortedAfter))
                    chain.push_back(items[member]->Name());
                if (!chain.empty())
                    cycles.push_back(CycleText(item.Name(), chain));
            }
            else
                continue;
            // Reached for both a dependency that is not loaded and one placed later; waits on
            // earlier items left through the continue above.
            item.SkipWait(dependency.get());
        }
        if (!cycle.empty())
            LogItemCycle(item, cycle, CycleDetails(cycles, *this));
    }
    return items;
}

void LoadSetupDefinition::PlanParallelLoad() const
{
    ParallelPlan plan;
    std::unordered_map<const LoadGroupDefinition*, size_t> groupIndices;
    std::unordered_map<const ALoadItemDefinition*, size_t> itemIndices;

    for (const GroupPtr& group : GetAvailableLoadGroups())
    {
        // A group listed twice gets a single node; a second one would split its starts and
        // dependencies.
        if (groupIndices.contains(group.get()))
            continue;
        groupIndices.emplace(group.get(), plan.Groups.size());
        group->_skippedWaits.clear();
        plan.Groups.push_back({group, {}, {}});
    }
    for (size_t groupIndex = 0; groupIndex < plan.Groups.size(); ++groupIndex)
    {
        for (const ItemPtr& item : plan.Groups[groupIndex].Definition->LoadItems())
        {
            if (!item || !item->IsValid())
                continue;
            // emplace leaves an existing entry alone, so `found` gives the item's index either
            // way. Example: X in groups 0 and 1 becomes item 0 with the starts (0, 0) and (1, 0).
            auto [found, added] = itemIndices.emplace(item.get(), plan.Items.size());
            if (added)
            {
                item->_skippedWaits.clear();
                plan.Items.push_back({item, {}});
            }
            plan.Groups[groupIndex].Starts.push_back(plan.Starts.size());
            plan.Starts.push_back({groupIndex, found->second});
        }
    }

    // Waits on what the setup does not load.
    for (ParallelPlan::Group& group : plan.Groups)
    {
        LoadGroupDefinition& definition = *group.Definition;
        for (const GroupPtr& dependency : definition.Dependencies())
        {
            if (!dependency)
                continue;
            // Only available groups were indexed, so a dependency on a disabled group of this same
            // setup also ends up in the error below.
            auto found = groupIndices.find(dependency.get());
            if (found != groupIndices.end())
            {
                group.Dependencies.push_back(found->second);
                continue;
            }
            VDEBUG_LOG_ERROR("Load group '" + definition.UniqueID() + "' depends on group '" + dependency->UniqueID() +
                             "', which the setup does not load; it starts without waiting for it");
            Engine::AssetDatabase::ReportContentError(definition);
            definition.SkipWait(dependency.get());
        }
    }
    for (ParallelPlan::Item& item : plan.Items)
    {
        ALoadItemDefinition& definition = *item.Definition;
        for (const ItemPtr& dependency : definition.Dependencies())
        {
            // Null and invalid dependencies never enter the graph, so they can neither block the
            // simulation nor be reported as a cycle.
            if (!dependency || !dependency->IsValid())
                continue;
            auto found = itemIndices.find(dependency.get());
            if (found != itemIndices.end())
            {
                item.Dependencies.push_back(found->second);
                continue;
            }
            LogItemNotLoaded(definition, *dependency);
            definition.SkipWait(dependency.get());
        }
    }

    // Waits of a cycle: cut one waiter at a time until everything can complete.
    std::vector<size_t> sortedPositions;
    // Ends because each round removes all unfinished waits of one item or group, which lets it
    // proceed in the next Settle; waits are never added back.
    while (!plan.Settle())
    {
        // Sorted at most once while there are items, and only when a cycle exists, so a setup
        // without cycles does not pay for it.
        if (sortedPositions.empty())
        {
            // Cut as the sort does, so both modes agree where they can: the item placed first loses its waits.
            sortedPositions.assign(plan.Items.size(), std::numeric_limits<size_t>::max());
            std::vector<ItemPtr> sorted = LoaderUtils::SortLoadItems(GetAvailableLoadGroups());
            for (size_t position = 0; position < sorted.size(); ++position)
            {
                auto found = itemIndices.find(sorted[position].get());
                // Keeps the lowest position of an item; items that the sort did not return stay at
                // the maximum and are chosen last.
                if (found != itemIndices.end() && sortedPositions[found->second] > position)
                    sortedPositions[found->second] = position;
            }
        }

        // Looks only at starts whose group is ready, since cutting item waits cannot help one
        // still held by its group. Example: A and B wait for each other and B is sorted first; B
        // loses its wait, the next Settle completes B and then A, and A still waits for B in the
        // real load.
        const ParallelPlan::Start* blocked = nullptr;
        for (const ParallelPlan::Start& start : plan.Starts)
        {
            if (start.Done || !plan.Groups[start.Group].Ready)
                continue;
            if (!blocked || sortedPositions[start.Item] < sortedPositions[blocked->Item])
                blocked = &start;
        }
        if (blocked)
        {
            size_t waiter = blocked->Item;
            ParallelPlan::Item& item = plan.Items[waiter];
            std::vector<std::string> names;
            std::vector<std::string> cycles;
            std::vector<size_t> kept;
            for (size_t dependency : item.Dependencies)
            {
                // A finished dependency shows that this wait will end, so it is kept and the order
                // it gives is preserved.
                if (plan.Items[dependency].Done)
                {
                    kept.push_back(dependency);
                    continue;
                }
                names.push_back(plan.Items[dependency].Definition->Name());
                std::vector<std::string> chain;
                for (size_t member :
                     WaitChain(dependency, waiter, [&plan](size_t index) { return plan.ItemWaits(index); }))
                    chain.push_back(plan.Items[member].Definition->Name());
                // An empty chain means that the dependency does not lead back here through
                // unfinished waits; the wait is still dropped, but there is no cycle to print.
                if (!chain.empty())
                    cycles.push_back(CycleText(item.Definition->Name(), chain));
                // Tells the real item about the cut; the list replaced below only steers the
                // simulation.
                item.Definition->SkipWait(plan.Items[dependency].Definition.get());
            }
            // Replaced only after the loop: the loop iterates over the old list, and ItemWaits
            // reads it while the chains are built.
            item.Dependencies = std::move(kept);
            LogItemCycle(*item.Definition, names, CycleDetails(cycles, *this));
            continue;
        }

        // Every blocked start waits for its group: cut the first group that is not ready.
        auto group = std::find_if(plan.Groups.begin(), plan.Groups.end(),
                                  [](const ParallelPlan::Group& entry) { return !entry.Ready; });
        // An entry is always found: a ready group with all starts done would be done, and one with
        // an unfinished start would have been handled above, so whatever is unfinished here is not
        // ready.
        size_t waiter = static_cast<size_t>(group - plan.Groups.begin());
        std::vector<std::string> names;
        std::vector<std::string> cycles;
        std::vector<size_t> kept;
        // Example: groups G and H depend on each other and G comes first. G loses its wait on H
        // and "cycle 'G' -> 'H' -> 'G'" is logged; G then becomes ready and completes, which makes
        // H ready with its own wait on G intact.
        for (size_t dependency : group->Dependencies)
        {
            if (plan.Groups[dependency].Done)
            {
                kept.push_back(dependency);
                continue;
            }
            names.push_back(plan.Groups[dependency].Definition->UniqueID());
            std::vector<std::string> chain;
            for (size_t member :
                 WaitChain(dependency, waiter, [&plan](size_t index) { return plan.GroupWaits(index); }))
                chain.push_back(plan.Groups[member].Definition->UniqueID());
            if (!chain.empty())
                cycles.push_back(CycleText(group->Definition->UniqueID(), chain));
            group->Definition->SkipWait(plan.Groups[dependency].Definition.get());
        }
        // As with items, the old list must last until all chains are built, because GroupWaits
        // reads it.
        group->Dependencies = std::move(kept);
        VDEBUG_LOG_ERROR("Load groups wait for each other in a dependency cycle: group '" +
                         group->Definition->UniqueID() + "' starts without waiting for group " + QuotedNames(names) +
                         " " + CycleDetails(cycles, *this));
        Engine::AssetDatabase::ReportContentError(*group->Definition);
    }
}

void LoadSetupDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The base class reads its fields first, as overrides of this method are expected to do in
    // turn.
    ALoaderDefinition::ReadFields(fields, context);
    context.Read(fields, "_ApplicationRunInBackground", m_ApplicationRunInBackground);
    context.Read(fields, "_UnloadSceneOnComplete", m_UnloadSceneOnComplete);
    context.ReadPolymorphic(fields, "_Finalizer", m_Finalizer);
    // Authored gaps are reported once here, not on every walk of the groups.
    if (!context.RejectNull(fields, "_Groups", "an array of references"))
        context.ReadReferenceList(fields, "_Groups", m_Groups, Engine::AssetLoadContext::EmptyEntries::Drop);
}

} // namespace Vesk::Loader
