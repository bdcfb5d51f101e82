/*
 * Runs the quest service from loading to teardown, passing requests on to the quest categories and
 * their signals back out to its own listeners. Loading fetches the data object, migrates the older
 * save into it, registers its quests and then hands it to the categories one by one. The data
 * object is kept in _questData with a reference count pushed, which teardown pops again. Group
 * operations walk the categories in list order and skip empty entries.
 */
#include "liveops/quests/QuestManager.h"

#include <algorithm>
#include <set>
#include <typeindex>

#include "core/logging/Debug.h"
#include "liveops/quests/QuestDataMigration.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/tasks/FrameWaits.h"
#include "progression/timers/ITimerManager.h"

namespace Vesk::QuestSystem
{

Engine::Ptr<Data::QuestDataSO> QuestManager::QuestDataSO() const
{
    return m_QuestsDataVariable != nullptr ? m_QuestsDataVariable->GetValue() : nullptr;
}

QuestManager::DirtyFlag QuestManager::QuestChangedDirtyFlag() const
{
    const auto data = QuestDataSO();
    return data != nullptr ? data->QuestChangedDirtyFlag() : DirtyFlag::NoChange;
}

void QuestManager::SetQuestChangedDirtyFlag(DirtyFlag flag)
{
    if (const auto data = QuestDataSO())
        data->SetQuestChangedDirtyFlag(flag);
}

bool QuestManager::HasAnyClaimableRewards() const
{
    return std::ranges::any_of(
        m_QuestCategories, [](const CategoryPtr& category) { return category && category->HasAnyClaimableRewards(); });
}

bool QuestManager::HasAnyNewQuests() const
{
    return std::ranges::any_of(m_QuestCategories,
                               [](const CategoryPtr& category) { return category && category->HasAnyNewQuests(); });
}

void QuestManager::ResetAllCategories()
{
    for (const auto& category : m_QuestCategories)
        if (category != nullptr)
            category->ResetQuests();
}

void QuestManager::ClearCurrentQuests()
{
    for (const auto& category : m_QuestCategories)
        if (category != nullptr)
            category->ClearCurrentQuests();
    // Sent once, after the whole loop, so that a listener to this dispatch finds every category
    // already cleared. ClearQuestArchive has no such dispatch of its own.
    _stateUpdatedSignal.Dispatch();
}

void QuestManager::ClearQuestArchive()
{
    for (const auto& category : m_QuestCategories)
        if (category != nullptr)
            category->ClearQuestArchive();
}

void QuestManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReferenceList(fields, "_QuestCategories", m_QuestCategories,
                              Engine::AssetLoadContext::EmptyEntries::Drop);
    context.ReadReference(fields, "_QuestsDataVariable", m_QuestsDataVariable);
    // Checked when the old file is read, so that a wrong value is reported without being shown.
    context.Read(fields, "_OldQuestStoragePassword", m_OldQuestStoragePassword);
    context.ReadReference(fields, "_DefaultQuestDisplay", m_DefaultQuestDisplay);
}

Engine::Task<> QuestManager::LoadRoutine(Loader::LoadProgressCallback /*progress*/)
{
    // Kept as a member so that OnDestroy pops the count on the same object, even if the variable
    // has been exchanged since. Without data the load ends here: no category is initialised or
    // listened to.
    _questData = QuestDataSO();
    if (_questData == nullptr)
    {
        VDEBUG_LOG_ERROR("[QuestManager] _QuestsDataVariable is not set: no quests are kept.");
        co_return;
    }
    // Keeps the variable linked while the manager uses its object.
    _questData->PushReferenceCount();
    // Migration comes before registration so that quests taken over from the older file are
    // registered too, and both come before the categories receive the data.
    Data::QuestDataMigration::MigrateSaveData(*_questData, m_OldQuestStoragePassword);
    _questData->RegisterQuests();
    Engine::Task<> finalize = FinalizeLoading();
    co_await finalize;
}

Engine::Task<> QuestManager::FinalizeLoading()
{
    Engine::Task<> categories = InitializeCategories();
    co_await categories;
}

Engine::Task<> QuestManager::InitializeCategories()
{
    // The coroutine is suspended between categories. The shared pointer keeps the manager's memory
    // valid meanwhile, and the copied list keeps the iteration valid if SetQuestCategories
    // replaces the member.
    const Engine::Ptr<Engine::Object> self = shared_from_this();
    const std::vector<CategoryPtr> categories = m_QuestCategories;
    for (const auto& category : categories)
    {
        if (category == nullptr)
            VDEBUG_LOG_ERROR("[QuestManager] An empty entry in _QuestCategories is skipped.");
        else
        {
            // Listening starts after this call, so signals a category raises during it are not
            // relayed.
            category->InitializeWhenUnlocked(_questData);
            Listen(*category);
        }
        // The wait follows each entry, including an empty one and the last: 3 entries take three
        // waits.
        Engine::Task<> frame = Engine::Tasks::NextFrame();
        co_await frame;
        // The manager may have been destroyed during the wait. Going on would initialise and
        // listen to categories that OnDestroy has already detached and destroyed.
        if (!Engine::IsAlive(self))
            co_return;
    }
}

void QuestManager::Listen(AQuestCategoryDefinition& category)
{
    category.StateUpdatedSignal().AddListener(
        Engine::Signal<>::Callback::Bind(this, &QuestManager::OnCategoryStateUpdated));
    category.QuestCompletedSignal().AddListener(
        AQuestCategoryDefinition::QuestSignal::Callback::Bind(this, &QuestManager::OnQuestCompleted));
    category.QuestRewardClaimedSignal().AddListener(
        AQuestCategoryDefinition::QuestSignal::Callback::Bind(this, &QuestManager::OnQuestRewardClaimed));
    category.QuestReplacedSignal().AddListener(
        AQuestCategoryDefinition::QuestReplacedSignalType::Callback::Bind(this, &QuestManager::OnQuestReplaced));
}

// Mirrors Listen: each callback is bound again from the same object and method to identify the
// listener to remove. A relay added there needs its removal here.
void QuestManager::StopListening(AQuestCategoryDefinition& category)
{
    category.StateUpdatedSignal().RemoveListener(
        Engine::Signal<>::Callback::Bind(this, &QuestManager::OnCategoryStateUpdated));
    category.QuestCompletedSignal().RemoveListener(
        AQuestCategoryDefinition::QuestSignal::Callback::Bind(this, &QuestManager::OnQuestCompleted));
    category.QuestRewardClaimedSignal().RemoveListener(
        AQuestCategoryDefinition::QuestSignal::Callback::Bind(this, &QuestManager::OnQuestRewardClaimed));
    category.QuestReplacedSignal().RemoveListener(
        AQuestCategoryDefinition::QuestReplacedSignalType::Callback::Bind(this, &QuestManager::OnQuestReplaced));
}

void QuestManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager::PopulateDependencies(dependencies);
    dependencies.insert(typeid(Timer::ITimerManager));
    std::set<std::type_index> categoryDependencies;
    // Reads the list as it stands at this call, so categories set later do not contribute their
    // dependencies.
    for (const auto& category : m_QuestCategories)
        if (category != nullptr)
            category->PopulateDependencies(categoryDependencies);
    dependencies.insert(categoryDependencies.begin(), categoryDependencies.end());
}

void QuestManager::OnDestroy()
{
    ALoadableServiceManager::OnDestroy();
    for (const auto& category : m_QuestCategories)
        if (category != nullptr)
        {
            // Detached first, so that nothing a category signals while being destroyed reaches the
            // relays.
            StopListening(*category);
            category->Destroy();
        }
    // Null when loading never ran or found no data, in which case no count was pushed. The reset
    // below keeps a second call from popping twice.
    if (_questData != nullptr)
        _questData->PopReferenceCount();
    _questData.reset();
}

} // namespace Vesk::QuestSystem
