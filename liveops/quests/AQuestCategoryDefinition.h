#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeindex>

#include "core/signals/SignalWithEOF.h"
#include "data/definitiontranslation/SavedDefinition.h"
#include "data/serialization/JsonDescriptionFwd.h"
#include "liveops/quests/AQuestDefinition.h"
#include "liveops/quests/AQuestInstance.h"
#include "liveops/quests/QuestDataSO.h"
#include "liveops/quests/QuestGenerateStrategies.h"
#include "platform/assets/Prefab.h"
#include "platform/object/EnumRange.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "platform/time/TimeSpan.h"
#include "presentation/localization/LocalizedString.h"
#include "progression/timers/TimerHandler.h"
#include "progression/unlockables/IRequirement.h"

namespace Vesk::QuestSystem
{

/// What a reset does with the current quests.
enum class QuestClearingStrategy : int32_t
{
    None = 0,
    ClearAll = 1,
    KeepClaimable = 2,
    ClearClaimed = 3,
    ClearAllIncludingArchive = 4,
};

/// A list of quests drawn from the category's definitions: it resets by its clearing strategy, may wait for an
/// unlock requirement, archives, and swaps one quest per cooldown (to the next local midnight). Its lists live in the
/// quest data under its save id. Operations that register quests need the category initialised; before that they
/// log and change nothing.
class AQuestCategoryDefinition : public Saving::DefinitionTranslation::SavedDefinition
{
public:
    using QuestPtr = Engine::Ptr<AQuestInstance>;
    using QuestFilter = std::function<bool(const QuestPtr&)>;
    using QuestSignal = Engine::Signal<QuestPtr, AQuestCategoryDefinition*>;
    using QuestReplacedSignalType = Engine::Signal<QuestPtr, QuestPtr, AQuestCategoryDefinition*>;
    using DataPtr = Engine::Ptr<Data::QuestDataSO>;

    AQuestCategoryDefinition();
    ~AQuestCategoryDefinition() override;

    // Authored settings.
    const Engine::Ptr<Localization::LocalizedString>& LocalizedName() const { return m_LocalizedName; }
    void SetLocalizedName(Engine::Ptr<Localization::LocalizedString> name) { m_LocalizedName = std::move(name); }
    bool KeepArchivedQuests() const { return m_KeepArchivedQuests; }
    void SetKeepArchivedQuests(bool keep) { m_KeepArchivedQuests = keep; }
    bool RemoveQuestOnComplete() const { return m_RemoveQuestOnComplete; }
    void SetRemoveQuestOnComplete(bool remove) { m_RemoveQuestOnComplete = remove; }
    const Engine::Ptr<Unlockables::IRequirement>& UnlockRequirement() const { return m_UnlockRequirement; }
    void SetUnlockRequirement(Engine::Ptr<Unlockables::IRequirement> requirement);
    QuestClearingStrategy ClearingStrategy() const { return m_ClearingStrategy; }
    void SetClearingStrategy(QuestClearingStrategy strategy) { m_ClearingStrategy = strategy; }
    const Engine::Ptr<IQuestGenerateStrategy>& GenerateStrategy() const { return m_GenerateStrategy; }
    void SetGenerateStrategy(Engine::Ptr<IQuestGenerateStrategy> strategy) { m_GenerateStrategy = std::move(strategy); }
    const Engine::Ptr<IQuestGenerateStrategyContext>& GenerateStrategyContext() const
    {
        return m_GenerateStrategyContext;
    }
    void SetGenerateStrategyContext(Engine::Ptr<IQuestGenerateStrategyContext> context)
    {
        m_GenerateStrategyContext = std::move(context);
    }
    const QuestDefinitionList& Quests() const { return m_Quests; }
    void SetQuests(QuestDefinitionList quests) { m_Quests = std::move(quests); }
    bool AllowSwapQuests() const { return m_AllowSwapQuests; }
    void SetAllowSwapQuests(bool allow) { m_AllowSwapQuests = allow; }
    const Engine::Ptr<IQuestGenerateStrategy>& SwapGenerateStrategy() const { return m_SwapGenerateStrategy; }
    void SetSwapGenerateStrategy(Engine::Ptr<IQuestGenerateStrategy> strategy)
    {
        m_SwapGenerateStrategy = std::move(strategy);
    }
    const Engine::Ptr<Timer::TimerHandler>& QuestSwapTimer() const { return m_QuestSwapTimer; }
    void SetQuestSwapTimer(Engine::Ptr<Timer::TimerHandler> handler) { m_QuestSwapTimer = std::move(handler); }
    /// The display template (its root holds an AQuestDisplayController) for this category's quests, or none.
    const Engine::Ptr<Engine::Prefab>& QuestDisplayOverride() const { return m_QuestDisplayOverride; }
    void SetQuestDisplayOverride(Engine::Ptr<Engine::Prefab> display) { m_QuestDisplayOverride = std::move(display); }

    // Signals.
    QuestSignal& QuestCompletedSignal() { return _questCompletedSignal; }
    QuestSignal& QuestRewardClaimedSignal() { return _questRewardClaimedSignal; }
    QuestReplacedSignalType& QuestReplacedSignal() { return _questReplacedSignal; }
    Engine::Signal<>& QuestsWillResetSignal() { return _questsWillResetSignal; }
    Core::Utils::SignalWithEOF<>& StateUpdatedSignal() { return _stateUpdatedSignal; }
    Core::Utils::SignalWithEOF<>& QuestsResetSignal() { return _questsResetSignal; }
    /// Whether a swap is possible: false at the start of a swap, then on each state change of the swap timer.
    Engine::Signal<bool>& QuestSwapTimerUpdatedSignal() { return _questSwapTimerUpdatedSignal; }

    // State.
    /// True without a requirement, else its Evaluate.
    bool IsUnlocked() const;
    /// True once InitializeInternal has run in this run.
    bool IsInitialized() const { return _initialized; }
    /// The current quests in the quest data, in order; empty before the data was handed over.
    const QuestInstanceList& GetCurrentQuests() const;
    const QuestInstanceList& GetArchivedQuests() const;
    bool HasAnyClaimableRewards() const;
    bool HasAnyNewQuests() const;
    int32_t ResetsCount() const;
    /// UniqueID followed by "SwapTimer".
    std::string QuestSwapTimerID() const { return UniqueID() + "SwapTimer"; }
    bool CanSwapQuest() const;
    /// The time from now to the next local midnight.
    virtual Engine::TimeSpan SwapCooldown() const;
    /// True outside play mode or once the game has loaded: when timer views may follow the swap timer.
    bool CanShowTimerListeners() const;

    // Operations.
    /// Keeps the data and initialises now when unlocked, else at the first unlocked state change of the requirement.
    void InitializeWhenUnlocked(DataPtr questDataSO);
    /// Applies the clearing strategy, then (with definitions) generates, counts and announces the reset.
    virtual void ResetQuests();
    /// Applies `questClearingStrategy` and generates, without the reset signals or the count.
    virtual void ReRunQuestGeneration(QuestClearingStrategy questClearingStrategy);
    /// Moves the current quests matching `filter` (all without one) to the archive.
    void ArchiveQuests(const QuestFilter& filter = nullptr);
    void ClearQuestArchive();
    void ClearCurrentQuests();
    /// Removes, without archiving, every current quest that is neither claimable, claimed nor completed.
    void ClearCurrentQuestsInProgress();
    void AddQuests(const QuestInstanceList& quests);
    /// Replaces `questInstance` by a quest of the swap strategy and starts the cooldown; nothing while the cooldown
    /// runs or when no replacement can be made.
    void SwapQuest(const QuestPtr& questInstance);
    void ReplaceQuest(const QuestPtr& questToReplace, const QuestPtr& newQuest);
    /// Archives that very quest; `category` is not used.
    virtual void RemoveQuest(QuestPtr questInstance, AQuestCategoryDefinition* category);
    /// Stops following the current quests; the category can be initialised again.
    virtual void Destroy();
    /// The generate strategy's context initialised from this category, or none.
    virtual Engine::Ptr<IQuestGenerateStrategyContext> GetStrategyContext();
    /// Adds the services the category's quest kinds need.
    void PopulateDependencies(std::set<std::type_index>& dependencies);

    /// Reads the base's fields, "_LocalizedName", "_KeepArchivedQuests", "_RemoveQuestOnComplete",
    /// "_UnlockRequirement", "_ClearingStrategy", "_GenerateStrategy", "_GenerateStrategyContext", "_Quests",
    /// "_AllowSwapQuests", "_SwapGenerateStrategy", "_QuestSwapTimer" and "_QuestDisplayOverride"; an override calls
    /// the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// The form the category is exported and overridden in: the base's "_UniqueID", then "keep_archived",
    /// "remove_completed", "unlock_req", "clearing_strategy", "gen_strategy", "gen_ctx", "quests" (save ids),
    /// "allow_swap" and "swap_strategy" (kept as it is when absent). A subclass's description starts with
    /// `json.Base<AQuestCategoryDefinition>()`.
    static void DescribeJson(Serialization::JsonDescription<AQuestCategoryDefinition>& json);

protected:
    /// Registers the current quests, enables the swap timer and the remove-on-claim subscription.
    virtual void InitializeInternal();
    /// Drops the swap timer handler's listeners and state.
    void PlayModeStarted() override;
    /// Ends the unlock subscription.
    void PlayModeEnded() override;

    /// The quest data handed over at initialisation (none before).
    const DataPtr& QuestData() const { return _questDataSO; }
    /// Logs and answers false when the category is not initialised, naming the refused operation.
    bool CheckInitialized(const char* operation) const;

private:
    void RegisterQuest(const QuestPtr& quest);
    void UnRegisterQuest(const QuestPtr& quest);
    void UnRegisterQuests(const QuestInstanceList& quests);
    void ApplyClearingStrategy(QuestClearingStrategy strategy);
    void GenerateAndAddQuests();
    void OnUnlockStateChanged();
    void StopWaitingForUnlock();
    void OnQuestStateUpdated() { _stateUpdatedSignal.Dispatch(); }
    void OnSwapTimerStateChanged(Timer::TimerState state);
    Engine::Signal<>::Callback QuestStateForwarder()
    {
        return Engine::Signal<>::Callback::Bind(this, &AQuestCategoryDefinition::OnQuestStateUpdated);
    }

    Engine::Ptr<Localization::LocalizedString> m_LocalizedName;
    bool m_KeepArchivedQuests = true;
    bool m_RemoveQuestOnComplete = false;
    Engine::Ptr<Unlockables::IRequirement> m_UnlockRequirement;
    QuestClearingStrategy m_ClearingStrategy = QuestClearingStrategy::KeepClaimable;
    Engine::Ptr<IQuestGenerateStrategy> m_GenerateStrategy;
    Engine::Ptr<IQuestGenerateStrategyContext> m_GenerateStrategyContext;
    QuestDefinitionList m_Quests;
    bool m_AllowSwapQuests = true;
    Engine::Ptr<IQuestGenerateStrategy> m_SwapGenerateStrategy;
    Engine::Ptr<Timer::TimerHandler> m_QuestSwapTimer;
    Engine::Ptr<Engine::Prefab> m_QuestDisplayOverride;

    DataPtr _questDataSO;
    bool _initialized = false;
    bool _waitingForUnlock = false;
    // The callbacks forwarding each registered quest's completed and reward-claimed signals.
    std::map<QuestPtr, Engine::Signal<>::Callback> _completedForwarders;
    std::map<QuestPtr, Engine::Signal<>::Callback> _rewardClaimedForwarders;

    QuestSignal _questCompletedSignal;
    QuestSignal _questRewardClaimedSignal;
    QuestReplacedSignalType _questReplacedSignal;
    Engine::Signal<> _questsWillResetSignal;
    Core::Utils::SignalWithEOF<> _stateUpdatedSignal;
    Core::Utils::SignalWithEOF<> _questsResetSignal;
    Engine::Signal<bool> _questSwapTimerUpdatedSignal;
};

} // namespace Vesk::QuestSystem

template <> struct Engine::EnumRange<Vesk::QuestSystem::QuestClearingStrategy>
{
    static constexpr Vesk::QuestSystem::QuestClearingStrategy First = Vesk::QuestSystem::QuestClearingStrategy::None;
    static constexpr Vesk::QuestSystem::QuestClearingStrategy Last =
        Vesk::QuestSystem::QuestClearingStrategy::ClearAllIncludingArchive;
};
