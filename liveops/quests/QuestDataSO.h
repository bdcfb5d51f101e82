#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/serialization/JsonDescriptionFwd.h"
#include "data/variables/persistent/APersistentVariableSaveObjectDirty.h"
#include "liveops/quests/AQuestInstance.h"
#include "platform/object/Object.h"

namespace Vesk::QuestSystem::Data
{

/// Per-category saved data of concrete category kinds.
class AQuestCategorySaveData
{
public:
    virtual ~AQuestCategorySaveData() = default;
};

class QuestDataSOOld;

/// Every quest the player holds: current and archived quests, reset counts and category data, per category save id.
/// Every structural change marks it dirty at the end of the frame; a change a quest reports uses
/// QuestChangedDirtyFlag.
class QuestDataSO : public DataStructures::Variables::PersistentVariables::APersistentVariableSaveObjectDirty
{
public:
    using QuestPtr = Engine::Ptr<AQuestInstance>;
    using QuestList = std::vector<QuestPtr>;
    using QuestFilter = std::function<bool(const QuestPtr&)>;
    using QuestLists = std::map<std::string, QuestList>;

    const QuestList& GetCurrentQuestsForCategory(const std::string& category) const;
    const QuestList& GetQuestArchiveForCategory(const std::string& category) const;
    int32_t GetResetsCountForCategory(const std::string& category) const;
    void IncrementResetsCountForCategory(const std::string& category);
    Engine::Ptr<AQuestCategorySaveData> GetCategorySaveData(const std::string& category) const;
    void SetCategorySaveData(const std::string& category, Engine::Ptr<AQuestCategorySaveData> data);

    void AddQuest(const QuestPtr& quest, const std::string& category);
    void AddQuests(const QuestList& quests, const std::string& category);
    /// Leaves the current list; kept in the archive only when `keepArchivedQuests`.
    void ArchiveQuest(const QuestPtr& quest, const std::string& category, bool keepArchivedQuests);
    /// Moves the quest to the archive of every category that holds it.
    void ArchiveQuest(const QuestPtr& quest);
    /// Moves the matching quests (all without a filter), last first; the moved quests in the order moved.
    QuestList ArchiveQuests(const std::string& category, const QuestFilter& filter = nullptr);
    void ClearCurrentQuestsForCategory(const std::string& category);
    /// Removes the matching quests (all without a filter), last first, without archiving them.
    QuestList ClearCurrentQuestsForCategory(const std::string& category, const QuestFilter& filter);
    void ClearQuestArchiveForCategory(const std::string& category);
    /// Removes the quest from every list of every category.
    void ClearQuest(const QuestPtr& quest);
    /// Puts `newQuest` at the place of `questToReplace`, which is archived; nothing when it is not current.
    void ReplaceQuest(const QuestPtr& questToReplace, const QuestPtr& newQuest, const std::string& category,
                      bool keepArchivedQuests);

    void RegisterQuest(const QuestPtr& quest);
    void UnRegisterQuest(const QuestPtr& quest);
    void RegisterQuests(const QuestList& quests);
    void UnRegisterQuests(const QuestList& quests);
    /// Hooks every stored quest; run once at load.
    void RegisterQuests();

    /// The urgency of a change a quest reports.
    DirtyFlag QuestChangedDirtyFlag() const { return _questChangedDirtyFlag; }
    void SetQuestChangedDirtyFlag(DirtyFlag flag) { _questChangedDirtyFlag = flag; }
    bool Migrated() const { return _migrated; }
    /// Takes over the old storage's four maps as they are and marks the data migrated; nothing once migrated.
    void MigrateFromOld(QuestDataSOOld& oldData);

    /// Saved as "archive", "currQuests", "rsts", "catData" and "migrated".
    static void DescribeJson(Serialization::JsonDescription<QuestDataSO>& json);

private:
    void OnQuestDirty() { SetDirty(_questChangedDirtyFlag); }

    QuestLists _questArchive;
    QuestLists _currentQuests;
    std::map<std::string, int32_t> _categoryResetsCount;
    std::map<std::string, Engine::Ptr<AQuestCategorySaveData>> _categorySaveData;
    bool _migrated = false;
    DirtyFlag _questChangedDirtyFlag = DirtyFlag::OnEndOfFrame;
};

} // namespace Vesk::QuestSystem::Data
