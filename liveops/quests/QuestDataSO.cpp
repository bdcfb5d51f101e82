/*
 * Keeps the player's quests in two maps, current and archived, keyed by category save id, beside
 * the reset counts and category data. Quests move between the maps as shared pointers, and a
 * listener on each quest's dirty signal turns a change inside the quest into a dirty mark on this
 * object. Code that puts a quest into a list or takes it out for good therefore has to keep that
 * listener in step. Loading and migration fill the maps without attaching listeners, so
 * RegisterQuests() without arguments has to run after them.
 */
#include "liveops/quests/QuestDataSO.h"

#include <algorithm>

#include "data/serialization/JsonDescription.h"
#include "liveops/quests/QuestDataSOOld.h"

namespace Vesk::QuestSystem::Data
{

namespace
{

// An unknown category yields a shared empty list, so reading never adds a map entry. Callers get a
// reference into the live map: later changes to the category show through it, and erasing the
// category's entry ends its life.
const QuestDataSO::QuestList& QuestListOrEmpty(const QuestDataSO::QuestLists& lists, const std::string& category)
{
    static const QuestDataSO::QuestList empty;
    const auto found = lists.find(category);
    return found == lists.end() ? empty : found->second;
}

// Matches by pointer identity and removes the first match only. The result tells callers whether
// the quest was there.
bool EraseQuestFrom(QuestDataSO::QuestList& list, const QuestDataSO::QuestPtr& quest)
{
    const auto found = std::ranges::find(list, quest);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

} // namespace

const QuestDataSO::QuestList& QuestDataSO::GetCurrentQuestsForCategory(const std::string& category) const
{
    return QuestListOrEmpty(_currentQuests, category);
}

const QuestDataSO::QuestList& QuestDataSO::GetQuestArchiveForCategory(const std::string& category) const
{
    return QuestListOrEmpty(_questArchive, category);
}

int32_t QuestDataSO::GetResetsCountForCategory(const std::string& category) const
{
    const auto found = _categoryResetsCount.find(category);
    return found == _categoryResetsCount.end() ? 0 : found->second;
}

void QuestDataSO::IncrementResetsCountForCategory(const std::string& category)
{
    // A category seen for the first time starts at 0 through operator[], so its first reset stores
    // 1.
    ++_categoryResetsCount[category];
    SetDirty(DirtyFlag::OnEndOfFrame);
}

Engine::Ptr<AQuestCategorySaveData> QuestDataSO::GetCategorySaveData(const std::string& category) const
{
    const auto found = _categorySaveData.find(category);
    // Null means that nothing is stored for the category, or that null was stored; callers cannot
    // tell the two apart.
    return found == _categorySaveData.end() ? nullptr : found->second;
}

void QuestDataSO::SetCategorySaveData(const std::string& category, Engine::Ptr<AQuestCategorySaveData> data)
{
    _categorySaveData[category] = std::move(data);
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void QuestDataSO::AddQuest(const QuestPtr& quest, const std::string& category)
{
    if (quest == nullptr)
        return;
    _currentQuests[category].push_back(quest);
    RegisterQuest(quest);
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void QuestDataSO::AddQuests(const QuestList& quests, const std::string& category)
{
    // The category gets its entry even when `quests` is empty or holds nothing but nulls, which
    // are skipped.
    QuestList& list = _currentQuests[category];
    for (const auto& quest : quests)
        if (quest != nullptr)
        {
            list.push_back(quest);
            RegisterQuest(quest);
        }
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void QuestDataSO::ArchiveQuest(const QuestPtr& quest, const std::string& category, bool keepArchivedQuests)
{
    // Whether the quest was found is not checked: with `keepArchivedQuests` it enters the archive
    // even if it was not current. Without it, the listener is left alone here, and ReplaceQuest
    // removes it itself.
    if (const auto found = _currentQuests.find(category); found != _currentQuests.end())
        EraseQuestFrom(found->second, quest);
    if (keepArchivedQuests && quest != nullptr)
    {
        _questArchive[category].push_back(quest);
        RegisterQuest(quest);
    }
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void QuestDataSO::ArchiveQuest(const QuestPtr& quest)
{
    // Archives only where the erase succeeded, so a quest that is not current changes no list.
    // Writing to _questArchive while looping is fine, as the loop walks the other map.
    for (auto& [category, list] : _currentQuests)
        if (EraseQuestFrom(list, quest))
            _questArchive[category].push_back(quest);
    SetDirty(DirtyFlag::OnEndOfFrame);
}

QuestDataSO::QuestList QuestDataSO::ArchiveQuests(const std::string& category, const QuestFilter& filter)
{
    // Passing the filter on, even a null one, selects the overload that returns the removed
    // quests. That overload also unhooks them, hence the new registration below. With current A,
    // B, C and archive X, moving all gives the archive X, C, B, A.
    QuestList moved = ClearCurrentQuestsForCategory(category, filter);
    // Moved quests stay hooked: they live on in the archive.
    if (!moved.empty())
    {
        QuestList& archive = _questArchive[category];
        archive.insert(archive.end(), moved.begin(), moved.end());
        RegisterQuests(moved);
    }
    SetDirty(DirtyFlag::OnEndOfFrame);
    return moved;
}

void QuestDataSO::ClearCurrentQuestsForCategory(const std::string& category)
{
    if (const auto found = _currentQuests.find(category); found != _currentQuests.end())
    {
        // Unhooks before the erase, which destroys the list being walked. The category's entry
        // goes too, whereas the filtering overload leaves an empty list behind.
        UnRegisterQuests(found->second);
        _currentQuests.erase(found);
    }
    SetDirty(DirtyFlag::OnEndOfFrame);
}

QuestDataSO::QuestList QuestDataSO::ClearCurrentQuestsForCategory(const std::string& category,
                                                                  const QuestFilter& filter)
{
    QuestList removed;
    if (const auto found = _currentQuests.find(category); found != _currentQuests.end())
    {
        QuestList& list = found->second;
        // Walks backwards so that an erase shifts only entries already visited. The test comes
        // before the decrement takes effect, so an empty list ends at once despite the unsigned
        // index. Removing all of A, B, C returns C, B, A.
        for (auto index = list.size(); index-- > 0;)
            if (filter == nullptr || filter(list[index]))
            {
                removed.push_back(list[index]);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
            }
        UnRegisterQuests(removed);
    }
    SetDirty(DirtyFlag::OnEndOfFrame);
    return removed;
}

void QuestDataSO::ClearQuestArchiveForCategory(const std::string& category)
{
    if (const auto found = _questArchive.find(category); found != _questArchive.end())
    {
        UnRegisterQuests(found->second);
        _questArchive.erase(found);
    }
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void QuestDataSO::ClearQuest(const QuestPtr& quest)
{
    for (QuestLists* lists : {&_currentQuests, &_questArchive})
        for (auto& [category, list] : *lists)
            while (EraseQuestFrom(list, quest))
            {
            }
    UnRegisterQuest(quest);
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void QuestDataSO::ReplaceQuest(const QuestPtr& questToReplace, const QuestPtr& newQuest, const std::string& category,
                               bool keepArchivedQuests)
{
    const auto found = _currentQuests.find(category);
    if (found == _currentQuests.end())
        return;
    const auto position = std::ranges::find(found->second, questToReplace);
    if (position == found->second.end())
        return;
    // The position is kept as a number because the erase in ArchiveQuest invalidates the iterator.
    // Replacing B by D in A, B, C: index 1, the list shrinks to A, C, and inserting at 1 gives A,
    // D, C. For the last quest the index equals the new size, which inserts at the end.
    const auto index = position - found->second.begin();
    ArchiveQuest(questToReplace, category, keepArchivedQuests);
    // A quest that is not archived leaves this object, so its changes must no longer mark the data
    // dirty.
    if (!keepArchivedQuests)
        UnRegisterQuest(questToReplace);
    // A null `newQuest` makes this a plain removal; the gap closes.
    if (newQuest != nullptr)
    {
        QuestList& list = _currentQuests[category];
        list.insert(list.begin() + index, newQuest);
        RegisterQuest(newQuest);
    }
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void QuestDataSO::RegisterQuest(const QuestPtr& quest)
{
    if (quest != nullptr)
        quest->SetDirtySignal().AddListener(Engine::Signal<>::Callback::Bind(this, &QuestDataSO::OnQuestDirty));
}

void QuestDataSO::UnRegisterQuest(const QuestPtr& quest)
{
    // The callback is built from the same object and method as in RegisterQuest, so that it names
    // the listener added there; change both together.
    if (quest != nullptr)
        quest->SetDirtySignal().RemoveListener(Engine::Signal<>::Callback::Bind(this, &QuestDataSO::OnQuestDirty));
}

void QuestDataSO::RegisterQuests(const QuestList& quests)
{
    for (const auto& quest : quests)
        RegisterQuest(quest);
}

void QuestDataSO::UnRegisterQuests(const QuestList& quests)
{
    for (const auto& quest : quests)
        UnRegisterQuest(quest);
}

void QuestDataSO::RegisterQuests()
{
    for (QuestLists* lists : {&_currentQuests, &_questArchive})
        for (auto& [category, list] : *lists)
        {
            // A damaged save can hold null entries; no list keeps an empty quest.
            std::erase(list, nullptr);
            RegisterQuests(list);
        }
}

void QuestDataSO::MigrateFromOld(QuestDataSOOld& oldData)
{
    if (_migrated)
        return;
    // Set together with the takeover, so a second call cannot overwrite quests gained since. The
    // maps are moved, so `oldData` must not be relied on for its contents afterwards.
    _migrated = true;
    _questArchive = std::move(oldData.QuestArchive);
    _currentQuests = std::move(oldData.CurrentQuests);
    _categoryResetsCount = std::move(oldData.CategoryResetsCount);
    _categorySaveData = std::move(oldData.CategorySaveData);
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void QuestDataSO::DescribeJson(Serialization::JsonDescription<QuestDataSO>& json)
{
    json.Base<APersistentVariableSaveObjectDirty>();
    // Replace: a read list must not keep quests of the defaults or of an earlier read.
    json.Member("archive", &QuestDataSO::_questArchive).Replace();
    json.Member("currQuests", &QuestDataSO::_currentQuests).Replace();
    json.Member("rsts", &QuestDataSO::_categoryResetsCount).Replace();
    json.Member("catData", &QuestDataSO::_categorySaveData).Replace();
    // Saved so that the takeover is not repeated after a reload. _questChangedDirtyFlag is not
    // described here and has to be set again in each run if the default does not suit.
    json.Member("migrated", &QuestDataSO::_migrated);
}

} // namespace Vesk::QuestSystem::Data
