#include "core/loader/LoadSetupDefinition.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>

#include "core/logging/Debug.h"
#include "core/loader/LoaderUtils.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/sequence/Generator.h"
#include "platform/tasks/TaskCombinators.h"

namespace Vesk::Loader
{

namespace
{

using ItemPtr = Engine::Ptr<ALoadItemDefinition>;
using GroupPtr = Engine::Ptr<LoadGroupDefinition>;

Engine::Generator<ItemPtr> ValidItemsOf(Engine::Ptr<const LoadSetupDefinition> setup)
{
    int groupIndex = -1;
    const auto& groups = setup->Groups();
    for (size_t position = 0; position < groups.size(); ++position)
    {
        GroupPtr group = groups[position];
        if (group && !group->IsAvailable())
            continue;
        ++groupIndex;
        if (!group)
        {
            VDEBUG_LOG_ERROR_FORMAT("Group at index {0} is null ", groupIndex);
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
                continue;
            }
            if (item->IsValid())
                co_yield item;
        }
    }
}

std::string QuotedNames(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "'" : ", '") + name + "'";
    return text;
}

void LogItemNotLoaded(const ALoadItemDefinition& item, const ALoadItemDefinition& dependency)
{
    VDEBUG_LOG_ERROR("Load item '" + item.Name() + "' depends on '" + dependency.Name() +
                     "', which the setup does not load; it starts without waiting for it");
}

void LogItemCycle(const ALoadItemDefinition& item, const std::vector<std::string>& dependencies)
{
    VDEBUG_LOG_ERROR("Load items wait for each other in a dependency cycle: '" + item.Name() +
                     "' starts without waiting for " + QuotedNames(dependencies));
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
        bool Ready = false;
        bool Done = false;
    };
    struct Item
    {
        ItemPtr Definition;
        std::vector<size_t> Dependencies; // kept waits, as item indices
        bool Done = false;
    };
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
        return std::all_of(Groups.begin(), Groups.end(), [](const Group& group) { return group.Done; });
    }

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

void LoadSetupDefinition::Initialize()
{
    for (const GroupPtr& group : m_Groups)
        if (group)
            group->Initialize();
}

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
        for (const ItemPtr& item : items)
        {
            Engine::Task<> itemLoad = item->Load();
            co_await itemLoad;
        }
        co_return;
    }

    PlanParallelLoad();
    std::vector<Engine::Task<>> groupLoads;
    for (const GroupPtr& group : GetAvailableLoadGroups())
        groupLoads.push_back(group->Load());
    Engine::Task<> groupsDone = Engine::Tasks::WhenAll(std::move(groupLoads));
    co_await groupsDone;
}

Engine::Seq<GroupPtr> LoadSetupDefinition::GetAvailableLoadGroups() const
{
    Engine::Ptr<const LoadSetupDefinition> self = SharedAs<LoadSetupDefinition>();
    return Engine::Seq<GroupPtr>::FromView(m_Groups).Where(
        [self](const GroupPtr& group) { return group && group->IsAvailable(); });
}

Engine::Seq<ItemPtr> LoadSetupDefinition::GetValidLoadItems() const
{
    Engine::Ptr<const LoadSetupDefinition> self = SharedAs<LoadSetupDefinition>();
    return Engine::Seq<ItemPtr>::FromGenerator([self]() { return ValidItemsOf(self); });
}

Engine::Seq<ItemPtr> LoadSetupDefinition::GetValidLoadItemsSorted() const
{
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
            continue;
        }
        items.push_back(item);
    }

    std::unordered_map<const ALoadItemDefinition*, size_t> positions;
    for (size_t index = 0; index < items.size(); ++index)
        positions.emplace(items[index].get(), index);

    for (size_t index = 0; index < items.size(); ++index)
    {
        ALoadItemDefinition& item = *items[index];
        item._skippedWaits.clear();
        std::vector<std::string> cycle;
        for (const ItemPtr& dependency : item.Dependencies())
        {
            if (!dependency || !dependency->IsValid() || item.IsWaitSkipped(dependency.get()))
                continue;
            auto found = positions.find(dependency.get());
            if (found == positions.end())
                LogItemNotLoaded(item, *dependency);
            else if (found->second >= index)
                cycle.push_back(dependency->Name());
            else
                continue;
            item.SkipWait(dependency.get());
        }
        if (!cycle.empty())
            LogItemCycle(item, cycle);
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
            auto found = groupIndices.find(dependency.get());
            if (found != groupIndices.end())
            {
                group.Dependencies.push_back(found->second);
                continue;
            }
            VDEBUG_LOG_ERROR("Load group '" + definition.UniqueID() + "' depends on group '" + dependency->UniqueID() +
                             "', which the setup does not load; it starts without waiting for it");
            definition.SkipWait(dependency.get());
        }
    }
    for (ParallelPlan::Item& item : plan.Items)
    {
        ALoadItemDefinition& definition = *item.Definition;
        for (const ItemPtr& dependency : definition.Dependencies())
        {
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
    while (!plan.Settle())
    {
        if (sortedPositions.empty())
        {
            // Cut as the sort does, so both modes agree where they can: the item placed first loses its waits.
            sortedPositions.assign(plan.Items.size(), std::numeric_limits<size_t>::max());
            std::vector<ItemPtr> sorted = LoaderUtils::SortLoadItems(GetAvailableLoadGroups());
            for (size_t position = 0; position < sorted.size(); ++position)
            {
                auto found = itemIndices.find(sorted[position].get());
                if (found != itemIndices.end() && sortedPositions[found->second] > position)
                    sortedPositions[found->second] = position;
            }
        }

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
            ParallelPlan::Item& item = plan.Items[blocked->Item];
            std::vector<std::string> names;
            std::vector<size_t> kept;
            for (size_t dependency : item.Dependencies)
            {
                if (plan.Items[dependency].Done)
                {
                    kept.push_back(dependency);
                    continue;
                }
                names.push_back(plan.Items[dependency].Definition->Name());
                item.Definition->SkipWait(plan.Items[dependency].Definition.get());
            }
            item.Dependencies = std::move(kept);
            LogItemCycle(*item.Definition, names);
            continue;
        }

        // Every blocked start waits for its group: cut the first group that is not ready.
        auto group = std::find_if(plan.Groups.begin(), plan.Groups.end(),
                                  [](const ParallelPlan::Group& entry) { return !entry.Ready; });
        std::vector<std::string> names;
        std::vector<size_t> kept;
        for (size_t dependency : group->Dependencies)
        {
            if (plan.Groups[dependency].Done)
            {
                kept.push_back(dependency);
                continue;
            }
            names.push_back(plan.Groups[dependency].Definition->UniqueID());
            group->Definition->SkipWait(plan.Groups[dependency].Definition.get());
        }
        group->Dependencies = std::move(kept);
        VDEBUG_LOG_ERROR("Load groups wait for each other in a dependency cycle: group '" +
                         group->Definition->UniqueID() + "' starts without waiting for group " + QuotedNames(names));
    }
}

void LoadSetupDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ALoaderDefinition::ReadFields(fields, context);
    context.Read(fields, "_ApplicationRunInBackground", m_ApplicationRunInBackground);
    context.Read(fields, "_UnloadSceneOnComplete", m_UnloadSceneOnComplete);
    context.ReadPolymorphic(fields, "_Finalizer", m_Finalizer);
    // Authored gaps are reported once here, not on every walk of the groups.
    context.ReadReferenceList(fields, "_Groups", m_Groups, Engine::AssetLoadContext::EmptyEntries::Drop);
}

} // namespace Vesk::Loader
