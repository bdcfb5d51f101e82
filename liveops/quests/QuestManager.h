#pragma once

#include <string>
#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "core/signals/SignalWithEOF.h"
#include "data/saving/dirty/DirtyFlag.h"
#include "liveops/quests/AQuestCategoryDefinition.h"
#include "liveops/quests/QuestDataMigration.h"
#include "liveops/quests/QuestDataSO.h"
#include "liveops/quests/QuestsDataVariable.h"
#include "platform/assets/Prefab.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"

namespace Vesk::QuestSystem
{

/// The quest service: owns the categories and the quest data. Its load takes the older quest file over once, hooks
/// the stored quests to the data, initialises each category (one a frame) and from then on relays the categories'
/// notifications. Registered once every category has its data.
class QuestManager : public Loader::ALoadableServiceManager<QuestManager>, public Engine::IAssetFieldReader
{
public:
    using CategoryPtr = Engine::Ptr<AQuestCategoryDefinition>;
    using DirtyFlag = Saving::Dirty::DirtyFlag;

    /// The categories, in initialisation order (authored as "_QuestCategories").
    const std::vector<CategoryPtr>& QuestCategories() const { return m_QuestCategories; }
    void SetQuestCategories(std::vector<CategoryPtr> categories) { m_QuestCategories = std::move(categories); }
    /// The persistent variable of the quest data (authored as "_QuestsDataVariable"); required.
    const Engine::Ptr<Data::QuestsDataVariable>& QuestsDataVariable() const { return m_QuestsDataVariable; }
    void SetQuestsDataVariable(Engine::Ptr<Data::QuestsDataVariable> variable)
    {
        m_QuestsDataVariable = std::move(variable);
    }
    /// The password of the older quest file (five lower-case letters), a setting that is never logged.
    void SetOldQuestStoragePassword(std::string password) { m_OldQuestStoragePassword = std::move(password); }
    /// The display template (its root holds an AQuestDisplayController) the quest list uses for quests whose
    /// definition and category name none.
    const Engine::Ptr<Engine::Prefab>& DefaultQuestDisplay() const { return m_DefaultQuestDisplay; }
    void SetDefaultQuestDisplay(Engine::Ptr<Engine::Prefab> display) { m_DefaultQuestDisplay = std::move(display); }

    /// The quest data, or none without the variable.
    Engine::Ptr<Data::QuestDataSO> QuestDataSO() const;
    /// The save urgency of a change a stored quest reports; NoChange without data.
    DirtyFlag QuestChangedDirtyFlag() const;
    void SetQuestChangedDirtyFlag(DirtyFlag flag);
    bool HasAnyClaimableRewards() const;
    bool HasAnyNewQuests() const;

    /// ResetQuests of every category in order.
    void ResetAllCategories();
    /// ClearCurrentQuests of every category, then StateUpdatedSignal.
    void ClearCurrentQuests();
    /// ClearQuestArchive of every category.
    void ClearQuestArchive();

    /// Reads "_QuestCategories", "_QuestsDataVariable", "_OldQuestStoragePassword" and "_DefaultQuestDisplay".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Core::Utils::SignalWithEOF<>& StateUpdatedSignal() { return _stateUpdatedSignal; }
    AQuestCategoryDefinition::QuestSignal& QuestCompletedSignal() { return _questCompletedSignal; }
    AQuestCategoryDefinition::QuestSignal& QuestRewardClaimedSignal() { return _questRewardClaimedSignal; }
    AQuestCategoryDefinition::QuestReplacedSignalType& QuestReplacedSignal() { return _questReplacedSignal; }

protected:
    /// Migration, hooks, then FinalizeLoading.
    Engine::Task<> LoadRoutine(Loader::LoadProgressCallback progress) override;
    /// The base's, the timer service, then each category's.
    void PopulateDependencies(DependencySet& dependencies) override;
    /// Awaits InitializeCategories.
    virtual Engine::Task<> FinalizeLoading();
    /// Each category in order: its data, then the relays, then one frame.
    Engine::Task<> InitializeCategories();
    /// Unregisters, then detaches from and destroys every category.
    void OnDestroy() override;

private:
    void OnCategoryStateUpdated() { _stateUpdatedSignal.Dispatch(); }
    void OnQuestCompleted(AQuestCategoryDefinition::QuestPtr quest, AQuestCategoryDefinition* category)
    {
        _questCompletedSignal.Dispatch(std::move(quest), category);
    }
    void OnQuestRewardClaimed(AQuestCategoryDefinition::QuestPtr quest, AQuestCategoryDefinition* category)
    {
        _questRewardClaimedSignal.Dispatch(std::move(quest), category);
    }
    void OnQuestReplaced(AQuestCategoryDefinition::QuestPtr oldQuest, AQuestCategoryDefinition::QuestPtr newQuest,
                         AQuestCategoryDefinition* category)
    {
        _questReplacedSignal.Dispatch(std::move(oldQuest), std::move(newQuest), category);
    }
    void Listen(AQuestCategoryDefinition& category);
    void StopListening(AQuestCategoryDefinition& category);

    std::vector<CategoryPtr> m_QuestCategories;
    Engine::Ptr<Data::QuestsDataVariable> m_QuestsDataVariable;
    Engine::Ptr<Engine::Prefab> m_DefaultQuestDisplay;
    std::string m_OldQuestStoragePassword{Data::QuestDataMigration::DEFAULT_OLD_STORAGE_PASSWORD};
    Engine::Ptr<Data::QuestDataSO> _questData;

    Core::Utils::SignalWithEOF<> _stateUpdatedSignal;
    AQuestCategoryDefinition::QuestSignal _questCompletedSignal;
    AQuestCategoryDefinition::QuestSignal _questRewardClaimedSignal;
    AQuestCategoryDefinition::QuestReplacedSignalType _questReplacedSignal;
};

} // namespace Vesk::QuestSystem
