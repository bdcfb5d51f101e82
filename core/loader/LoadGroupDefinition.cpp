/*
 * Loads a group of items as one step that other groups can wait for. Initialize gives the group
 * and its items new completion sources, which must exist before any dependent group's Load
 * collects its waits. Load awaits the groups it depends on, starts the valid items together and
 * completes the group's source when they are all done. Order inside the group comes from the
 * items' own waits, not from their position in the list.
 */
#include "core/loader/LoadGroupDefinition.h"

#include <algorithm>

#include "core/logging/Debug.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/object/TypeName.h"
#include "platform/sequence/Generator.h"
#include "platform/tasks/TaskCombinators.h"

namespace Vesk::Loader
{

namespace
{

// The group is taken by value so that the coroutine's frame owns a share of it; the reference to
// its item list stays usable while the walk is suspended between items.
Engine::Generator<Engine::Ptr<ALoadItemDefinition>> ValidItemsOf(Engine::Ptr<const LoadGroupDefinition> group)
{
    const auto& items = group->LoadItems();
    for (size_t index = 0; index < items.size(); ++index)
    {
        Engine::Ptr<ALoadItemDefinition> item = items[index];
        if (!item)
        {
            VDEBUG_LOG_ERROR_FORMAT("Load item at index {0} in group '{1}' is null", static_cast<int>(index),
                                    group->UniqueID());
            Engine::AssetDatabase::ReportContentError(*group);
            continue;
        }
        if (item->IsValid())
        {
            co_yield item;
            continue;
        }
        VDEBUG_LOG_ERROR_FORMAT("[{0}] Load item at index {1} '{2}' in group '{3}' is not valid",
                                Engine::TypeName(typeid(*group)), static_cast<int>(index), item->Name(),
                                group->UniqueID());
        Engine::AssetDatabase::ReportContentError(*item);
    }
}

} // namespace

void LoadGroupDefinition::Initialize()
{
    for (const Engine::Ptr<ALoadItemDefinition>& item : m_LoadItems)
        if (item)
            item->Initialize();
    _completionSource.emplace();
    _skippedWaits.clear();
}

void LoadGroupDefinition::Terminate()
{
    for (const Engine::Ptr<ALoadItemDefinition>& item : m_LoadItems)
        if (item)
            item->Terminate();
    // A Load still running finds the source gone and skips its completion step. A dependent group
    // that starts later reports this one as not initialised and does not wait.
    _completionSource.reset();
}

Engine::Task<> LoadGroupDefinition::Load()
{
    // Keeps the group alive for the whole routine.
    Engine::Ptr<LoadGroupDefinition> self = SharedAs<LoadGroupDefinition>();

    std::vector<Engine::Task<>> dependencyWaits;
    for (const Engine::Ptr<LoadGroupDefinition>& dependency : m_Dependencies)
    {
        if (!dependency || IsWaitSkipped(dependency.get()))
            continue;
        if (!dependency->_completionSource)
        {
            // Waiting for a group that was never initialised would never end.
            VDEBUG_LOG_ERROR("Load group '" + UniqueID() + "' depends on group '" + dependency->UniqueID() +
                             "', which is not initialised; it starts without waiting for it");
            Engine::AssetDatabase::ReportContentError(*this);
            continue;
        }
        dependencyWaits.push_back(dependency->_completionSource->Task());
    }
    Engine::Task<> dependenciesDone = Engine::Tasks::WhenAll(std::move(dependencyWaits));
    co_await dependenciesDone;

    // Collected only after the dependencies are done, so validity is judged at that moment. All
    // loads are gathered before any is awaited, because an item may depend on a later one in the
    // list; awaiting them one by one would then never end.
    std::vector<Engine::Task<>> itemLoads;
    for (const Engine::Ptr<ALoadItemDefinition>& item : GetLoadItems())
        itemLoads.push_back(item->Load());
    Engine::Task<> itemsDone = Engine::Tasks::WhenAll(std::move(itemLoads));
    co_await itemsDone;

    if (_completionSource)
        _completionSource->TrySetResult();
}

Engine::Seq<Engine::Ptr<ALoadItemDefinition>> LoadGroupDefinition::GetLoadItems() const
{
    // The sequence holds the group strongly, so it can outlive the caller's own pointer.
    Engine::Ptr<const LoadGroupDefinition> self = SharedAs<LoadGroupDefinition>();
    return Engine::Seq<Engine::Ptr<ALoadItemDefinition>>::FromGenerator([self]() { return ValidItemsOf(self); });
}

// Has to run before the items are sorted, since they reach the group's dependencies through this
// link. An item listed in two groups keeps the one prepared last.
void LoadGroupDefinition::PrepareSorting()
{
    Engine::Ptr<LoadGroupDefinition> self = SharedAs<LoadGroupDefinition>();
    for (const Engine::Ptr<ALoadItemDefinition>& item : m_LoadItems)
        if (item)
            item->_sortingPreparedGroup = self;
}

bool LoadGroupDefinition::IsWaitSkipped(const LoadGroupDefinition* dependency) const
{
    // The pointers serve as identities and are not dereferenced here.
    return std::find(_skippedWaits.begin(), _skippedWaits.end(), dependency) != _skippedWaits.end();
}

void LoadGroupDefinition::SkipWait(const LoadGroupDefinition* dependency)
{
    if (!IsWaitSkipped(dependency))
        _skippedWaits.push_back(dependency);
}

void LoadGroupDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ALoaderDefinition::ReadFields(fields, context);
    // Filled aside and moved into the member only when the array read succeeds, so a failed read
    // leaves the present conditions untouched.
    std::vector<ScriptingDefineCondition> defines;
    if (context.ReadArray(fields, "_RequiredDefines", [&defines, &context](const Engine::Json& element, int) {
            ScriptingDefineCondition condition;
            context.Read(element, "_Define", condition.m_Define);
            context.Read(element, "_Invert", condition.m_Invert);
            defines.push_back(std::move(condition));
        }))
        m_RequiredDefines = std::move(defines);
    // Authored gaps are reported once here, not on every walk of the items.
    if (!context.RejectNull(fields, "_LoadItems", "an array of references"))
        context.ReadReferenceList(fields, "_LoadItems", m_LoadItems, Engine::AssetLoadContext::EmptyEntries::Drop);
    context.ReadReferenceList(fields, "_Dependencies", m_Dependencies);
    context.Read(fields, "_Disabled", m_Disabled);
    context.Read(fields, "_IsCurrentlyDisabledByDefines", m_IsCurrentlyDisabledByDefines);
}

} // namespace Vesk::Loader
