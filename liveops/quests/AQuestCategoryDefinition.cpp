/*
 * Runs one category of quests: it waits for an unlock requirement, fills the category from its
 * quest definitions, and forwards each quest's signals as signals of the category. The quest lists
 * live in a shared data object under the category's save ID; the category itself keeps only its
 * subscriptions. InitializeWhenUnlocked has to come first, since adding, resetting, replacing and
 * swapping are refused until the category is initialized. Quests that leave the lists are
 * unregistered, and Destroy drops the subscriptions to the current ones so that the category can
 * be initialized again.
 */
#include "liveops/quests/AQuestCategoryDefinition.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "data/serialization/JsonDescription.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/runtime/Application.h"
#include "presentation/localization/LocalizedStringJson.h"
#include "progression/timers/TimerUtils.h"

namespace Vesk::QuestSystem
{

namespace
{

// Static, because the list getters return a reference that has to outlive the call when there is
// no data object.
const QuestInstanceList& EmptyCategoryQuestList()
{
    static const QuestInstanceList empty;
    return empty;
}

std::string CategoryLogHeader(const AQuestCategoryDefinition& category)
{
    return "[QuestSystem] - Category " + category.UniqueID() + " ";
}

} // namespace

// These defaults hold for whatever the asset leaves out; ReadFields and the setters may replace
// them.
AQuestCategoryDefinition::AQuestCategoryDefinition()
    : m_GenerateStrategy(Engine::MakeObject<RandomQuestGenerateStrategy>()),
      m_GenerateStrategyContext(Engine::MakeObject<QuestAmountGenerateStrategyContext>(0)),
      m_SwapGenerateStrategy(Engine::MakeObject<UniqueRandomQuestGenerateStrategy>()),
      m_QuestSwapTimer(Engine::MakeObject<Timer::TimerHandler>())
{
}

// The requirement and the timer are shared objects that may outlive the category, so the callbacks
// bound to it have to go.
AQuestCategoryDefinition::~AQuestCategoryDefinition()
{
    StopWaitingForUnlock();
    if (m_QuestSwapTimer != nullptr)
        m_QuestSwapTimer->SignalOnTimerStateChange().RemoveListener(Engine::Signal<Timer::TimerState>::Callback::Bind(
            this, &AQuestCategoryDefinition::OnSwapTimerStateChanged));
}

void AQuestCategoryDefinition::SetUnlockRequirement(Engine::Ptr<Unlockables::IRequirement> requirement)
{
    // Has to run before the assignment: the callback sits on the old requirement, which could no
    // longer be reached afterwards. The wait is not taken up again for the new one.
    StopWaitingForUnlock();
    m_UnlockRequirement = std::move(requirement);
}

// A category without a requirement counts as unlocked.
bool AQuestCategoryDefinition::IsUnlocked() const
{
    return m_UnlockRequirement == nullptr || m_UnlockRequirement->Evaluate();
}

// Returns the live list and not a snapshot, so code that changes the category while going through
// it has to take a copy first.
const QuestInstanceList& AQuestCategoryDefinition::GetCurrentQuests() const
{
    return _questDataSO != nullptr ? _questDataSO->GetCurrentQuestsForCategory(SaveID()) : EmptyCategoryQuestList();
}

const QuestInstanceList& AQuestCategoryDefinition::GetArchivedQuests() const
{
    return _questDataSO != nullptr ? _questDataSO->GetQuestArchiveForCategory(SaveID()) : EmptyCategoryQuestList();
}

bool AQuestCategoryDefinition::HasAnyClaimableRewards() const
{
    return std::ranges::any_of(GetCurrentQuests(), [](const QuestPtr& quest) { return quest && quest->IsClaimable(); });
}

bool AQuestCategoryDefinition::HasAnyNewQuests() const
{
    return std::ranges::any_of(GetCurrentQuests(), [](const QuestPtr& quest) { return quest && quest->IsNew(); });
}

int32_t AQuestCategoryDefinition::ResetsCount() const
{
    return _questDataSO != nullptr ? _questDataSO->GetResetsCountForCategory(SaveID()) : 0;
}

// Answers only for the setting and the cooldown. SwapQuest also checks that the category is
// initialized, that the quest is a current one and that a replacement can be made.
bool AQuestCategoryDefinition::CanSwapQuest() const
{
    if (!m_AllowSwapQuests)
        return false;
    return m_QuestSwapTimer == nullptr || !m_QuestSwapTimer->IsRunning();
}

Engine::TimeSpan AQuestCategoryDefinition::SwapCooldown() const
{
    // The time left until the next midnight, not a full day: a swap at 18:00 waits 6 hours, one at
    // 23:30 only 30 minutes.
    return Timer::TimerUtils::Today() + Engine::TimeSpans::FromDays(1) - Timer::TimerUtils::Now();
}

bool AQuestCategoryDefinition::CanShowTimerListeners() const
{
    // In play mode the answer is false until the game has loaded; outside play mode there is no
    // game to wait for.
    return !Engine::Application::isPlaying() || Core::GlobalManager::AGame::IsLoaded();
}

// Initializes at once if the category is unlocked, otherwise leaves a listener on the requirement
// that does so later.
void AQuestCategoryDefinition::InitializeWhenUnlocked(DataPtr questDataSO)
{
    if (_initialized)
    {
        VDEBUG_LOG_ERROR(CategoryLogHeader(*this) + "is initialized already; Destroy it first.");
        return;
    }
    // A repeated call while still waiting starts the wait afresh; without this the listener would
    // be added a second time.
    StopWaitingForUnlock();
    // Stored before the unlock check, so the getters already show saved quests while the category
    // is locked.
    _questDataSO = std::move(questDataSO);
    if (IsUnlocked())
    {
        InitializeInternal();
        return;
    }
    _waitingForUnlock = true;
    // The requirement cannot be null here, because IsUnlocked is true without one.
    m_UnlockRequirement->RegisterListeners();
    m_UnlockRequirement->StateChangedSignal().AddListener(
        Engine::Signal<>::Callback::Bind(this, &AQuestCategoryDefinition::OnUnlockStateChanged));
}

void AQuestCategoryDefinition::OnUnlockStateChanged()
{
    // The requirement reports changes of any kind; as long as it is not met, the wait goes on.
    if (!IsUnlocked())
        return;
    // Ended first: the initialisation happens once, whatever the requirement reports meanwhile.
    StopWaitingForUnlock();
    InitializeInternal();
}

void AQuestCategoryDefinition::StopWaitingForUnlock()
{
    // Makes the call harmless when nothing is pending, so setters, destructor and Destroy can call
    // it freely.
    if (!_waitingForUnlock)
        return;
    _waitingForUnlock = false;
    if (m_UnlockRequirement == nullptr)
        return;
    // The callback is built again from the same object and method, which is how Bind callbacks are
    // matched for removal.
    m_UnlockRequirement->StateChangedSignal().RemoveListener(
        Engine::Signal<>::Callback::Bind(this, &AQuestCategoryDefinition::OnUnlockStateChanged));
    m_UnlockRequirement->UnregisterListeners();
}

// Starts following the quests already in the data object. It generates none: that is left to
// ResetQuests and ReRunQuestGeneration.
void AQuestCategoryDefinition::InitializeInternal()
{
    if (m_GenerateStrategy == nullptr)
        VDEBUG_LOG_ERROR("[QuestSystem] - Category " + UniqueID() + " has no generator strategy!");
    // Emptied first, since RegisterQuest takes a quest with an entry here for one it follows
    // already.
    _completedForwarders.clear();
    _rewardClaimedForwarders.clear();
    // Set before the quests are registered, because a quest that completes meanwhile may lead a
    // listener back into methods that check it.
    _initialized = true;
    // A copy: registering may complete a quest, whose listeners may change the list.
    const QuestInstanceList current = GetCurrentQuests();
    for (const auto& quest : current)
        RegisterQuest(quest);
    if (m_AllowSwapQuests && m_QuestSwapTimer != nullptr)
        m_QuestSwapTimer->Enable(QuestSwapTimerID());
    // The removal hangs on the claimed signal, whatever the setting's name suggests: a completed
    // quest stays until its reward is claimed, and then goes to the archive.
    if (m_RemoveQuestOnComplete)
        _questRewardClaimedSignal.AddListener(
            QuestSignal::Callback::Bind(this, &AQuestCategoryDefinition::RemoveQuest));
}

// Returns whether the caller may go on; if not, it logs the name of the operation that was
// skipped.
bool AQuestCategoryDefinition::CheckInitialized(const char* operation) const
{
    if (_initialized)
        return true;
    VDEBUG_LOG_ERROR(CategoryLogHeader(*this) + "is not initialized yet (locked or not loaded): " + operation +
                     " skipped.");
    return false;
}

// Subscribes the category to a quest so that its signals come out as signals of the category, with
// the quest and the category as arguments. UnRegisterQuest is the counterpart.
void AQuestCategoryDefinition::RegisterQuest(const QuestPtr& quest)
{
    if (quest == nullptr)
        return;
    // A second subscription would forward each event twice, and the maps could keep only one of
    // the two callbacks for removal.
    if (_completedForwarders.contains(quest))
    {
        VDEBUG_LOG_ERROR(CategoryLogHeader(*this) + "registers a quest that it follows already; ignored.");
        return;
    }
    // A completed quest has no progress left to listen for, but it is still subscribed to below,
    // since its reward may yet be claimed.
    if (!quest->IsCompleted())
        quest->RegisterListeners();
    quest->StateUpdatedSignal().AddListener(QuestStateForwarder());
    // Held weakly: the quest's own signals keep these callbacks.
    const Engine::Weak<AQuestInstance> weak = quest;
    Engine::Signal<>::Callback completed([this, weak] {
        if (const auto target = weak.lock())
            _questCompletedSignal.Dispatch(target, this);
    });
    Engine::Signal<>::Callback claimed([this, weak] {
        if (const auto target = weak.lock())
            _questRewardClaimedSignal.Dispatch(target, this);
    });
    // Kept because, unlike a bound method, a lambda cannot be built again later to name the
    // listener that should be removed.
    _completedForwarders.emplace(quest, completed);
    _rewardClaimedForwarders.emplace(quest, claimed);
    quest->CompletedSignal().AddListener(completed);
    quest->RewardClaimedSignal().AddListener(claimed);
}

// Undoes RegisterQuest. For a quest without entries in the maps, the two lookups find nothing and
// are skipped.
void AQuestCategoryDefinition::UnRegisterQuest(const QuestPtr& quest)
{
    if (quest == nullptr)
        return;
    quest->UnRegisterListeners();
    quest->StateUpdatedSignal().RemoveListener(QuestStateForwarder());
    // The entries go with the subscriptions, so the quest can be registered again.
    if (const auto found = _completedForwarders.find(quest); found != _completedForwarders.end())
    {
        quest->CompletedSignal().RemoveListener(found->second);
        _completedForwarders.erase(found);
    }
    if (const auto found = _rewardClaimedForwarders.find(quest); found != _rewardClaimedForwarders.end())
    {
        quest->RewardClaimedSignal().RemoveListener(found->second);
        _rewardClaimedForwarders.erase(found);
    }
}

void AQuestCategoryDefinition::UnRegisterQuests(const QuestInstanceList& quests)
{
    for (const auto& quest : quests)
        UnRegisterQuest(quest);
}

// Decides by strategy which current quests move to the archive before new ones are made.
void AQuestCategoryDefinition::ApplyClearingStrategy(QuestClearingStrategy strategy)
{
    switch (strategy)
    {
    case QuestClearingStrategy::None:
        return;
    case QuestClearingStrategy::ClearAll:
        ArchiveQuests();
        return;
    case QuestClearingStrategy::KeepClaimable:
        // Keeps only what can be claimed right now: with one quest in progress, one claimable and
        // one already claimed, the first and the last are archived.
        ArchiveQuests([](const QuestPtr& quest) { return !quest->IsClaimable(); });
        return;
    case QuestClearingStrategy::ClearClaimed:
        ArchiveQuests([](const QuestPtr& quest) { return quest->IsClaimed(); });
        return;
    case QuestClearingStrategy::ClearAllIncludingArchive:
        // The order matters: the current quests enter the archive first and are then wiped with
        // it. The other way round they would be left in it.
        ArchiveQuests();
        ClearQuestArchive();
        return;
    }
    // Each case returns, so only a value outside the enumeration gets here. A new strategy needs a
    // case that returns as well.
    throw Engine::ArgumentOutOfRangeException(CategoryLogHeader(*this) + "has an unknown clearing strategy " +
                                              std::to_string(static_cast<int32_t>(strategy)));
}

Engine::Ptr<IQuestGenerateStrategyContext> AQuestCategoryDefinition::GetStrategyContext()
{
    if (m_GenerateStrategyContext == nullptr)
        return nullptr;
    // Done for each generation, so the context reflects the category as it is now and not as it
    // was last time.
    m_GenerateStrategyContext->Initialize(*this);
    return m_GenerateStrategyContext;
}

void AQuestCategoryDefinition::GenerateAndAddQuests()
{
    const Engine::Ptr<IQuestGenerateStrategyContext> context = GetStrategyContext();
    if (m_GenerateStrategy == nullptr)
    {
        VDEBUG_LOG_ERROR("[QuestSystem] - Category " + UniqueID() + " has no generator strategy!");
        return;
    }
    AddQuests(m_GenerateStrategy->GenerateQuests(m_Quests, context));
}

// Starts a new round of quests: announce, clear, generate, count, announce again.
void AQuestCategoryDefinition::ResetQuests()
{
    if (!CheckInitialized("ResetQuests"))
        return;
    // Sent while the old quests are still in the list, so listeners can take a last look at them.
    _questsWillResetSignal.Dispatch();
    ApplyClearingStrategy(m_ClearingStrategy);
    // Without definitions the old quests are cleared, but no reset is counted and the closing
    // signal is not sent.
    if (m_Quests.empty())
        return;
    GenerateAndAddQuests();
    // Counted after AddQuests has sent its state update, so listeners to that update still read
    // the old count, while those of the reset signal below read the new one.
    _questDataSO->IncrementResetsCountForCategory(SaveID());
    _questsResetSignal.Dispatch();
}

// Generates anew with a strategy given by the caller. Unlike ResetQuests it counts no reset and
// sends neither of the reset signals.
void AQuestCategoryDefinition::ReRunQuestGeneration(QuestClearingStrategy questClearingStrategy)
{
    if (!CheckInitialized("ReRunQuestGeneration"))
        return;
    ApplyClearingStrategy(questClearingStrategy);
    GenerateAndAddQuests();
    _stateUpdatedSignal.Dispatch();
}

void AQuestCategoryDefinition::ArchiveQuests(const QuestFilter& filter)
{
    if (_questDataSO == nullptr)
        return;
    // The data object returns the quests it moved, so exactly those are unregistered and the rest
    // stay followed.
    const QuestInstanceList moved = _questDataSO->ArchiveQuests(SaveID(), filter);
    UnRegisterQuests(moved);
    // Sent even if the filter matched no quest.
    _stateUpdatedSignal.Dispatch();
}

void AQuestCategoryDefinition::ClearQuestArchive()
{
    if (_questDataSO == nullptr)
        return;
    // Copied before the clearing, because the getter refers to the very list that is emptied;
    // without the copy there would be no quests left to unregister.
    const QuestInstanceList archived = GetArchivedQuests();
    _questDataSO->ClearQuestArchiveForCategory(SaveID());
    UnRegisterQuests(archived);
}

void AQuestCategoryDefinition::ClearCurrentQuests()
{
    if (_questDataSO == nullptr)
        return;
    // A copy for the same reason as in ClearQuestArchive. Neither method sends a state update, so
    // a caller that needs one has to send it.
    const QuestInstanceList current = GetCurrentQuests();
    _questDataSO->ClearCurrentQuestsForCategory(SaveID());
    UnRegisterQuests(current);
}

void AQuestCategoryDefinition::ClearCurrentQuestsInProgress()
{
    if (_questDataSO == nullptr)
        return;
    // Drops quests that are neither claimable, claimed nor completed. They are cleared and not
    // passed to ArchiveQuests.
    const QuestInstanceList removed = _questDataSO->ClearCurrentQuestsForCategory(SaveID(), [](const QuestPtr& quest) {
        return !quest->IsClaimable() && !quest->IsClaimed() && !quest->IsCompleted();
    });
    UnRegisterQuests(removed);
    _stateUpdatedSignal.Dispatch();
}

void AQuestCategoryDefinition::AddQuests(const QuestInstanceList& quests)
{
    if (!CheckInitialized("AddQuests"))
        return;
    // Stored before they are registered, so a quest that completes on registering is already among
    // the current ones when listeners look.
    _questDataSO->AddQuests(quests, SaveID());
    for (const auto& quest : quests)
        RegisterQuest(quest);
    _stateUpdatedSignal.Dispatch();
}

// Has the signature of the category's quest signals so that it can listen to them. The quest is
// taken by value, which keeps it alive while it is moved and unregistered.
void AQuestCategoryDefinition::RemoveQuest(QuestPtr questInstance, AQuestCategoryDefinition* /*category*/)
{
    ArchiveQuests([questInstance](const QuestPtr& quest) { return quest == questInstance; });
}

void AQuestCategoryDefinition::ReplaceQuest(const QuestPtr& questToReplace, const QuestPtr& newQuest)
{
    if (!CheckInitialized("ReplaceQuest"))
        return;
    // Sent first, while the old quest is still current and followed, so listeners see the state
    // before the exchange.
    _questReplacedSignal.Dispatch(questToReplace, newQuest, this);
    UnRegisterQuest(questToReplace);
    _questDataSO->ReplaceQuest(questToReplace, newQuest, SaveID(), m_KeepArchivedQuests);
    RegisterQuest(newQuest);
    _stateUpdatedSignal.Dispatch();
}

// Exchanges a current quest for a generated one and starts the cooldown. A swap that is not
// allowed or still cooling down is ignored without a log entry; the other refusals are logged.
void AQuestCategoryDefinition::SwapQuest(const QuestPtr& questInstance)
{
    if (!m_AllowSwapQuests || (m_QuestSwapTimer != nullptr && m_QuestSwapTimer->IsRunning()))
        return;
    if (!CheckInitialized("SwapQuest"))
        return;
    // Comparing iterators from two getter calls works because both refer to the same list.
    if (questInstance == nullptr || std::ranges::find(GetCurrentQuests(), questInstance) == GetCurrentQuests().end())
    {
        VDEBUG_LOG_ERROR(CategoryLogHeader(*this) + "can swap only one of its current quests.");
        return;
    }
    // The replacement comes first: a swap that cannot make one changes nothing and starts no cooldown.
    const auto context = Engine::MakeObject<UniqueQuestAmountGenerateStrategyContext>(1);
    context->Initialize(*this);
    QuestInstanceList generated;
    if (m_SwapGenerateStrategy != nullptr)
        generated = m_SwapGenerateStrategy->GenerateQuests(m_Quests, context);
    else
        VDEBUG_LOG_ERROR(CategoryLogHeader(*this) + "has no swap strategy.");
    if (generated.empty() || generated.front() == nullptr)
    {
        VDEBUG_LOG_WARNING(CategoryLogHeader(*this) + "has no replacement quest: nothing swapped.");
        return;
    }
    if (m_QuestSwapTimer != nullptr)
    {
        m_QuestSwapTimer->SetTimerID(QuestSwapTimerID());
        // Attached before the timer starts, so the change to the running state is heard too.
        m_QuestSwapTimer->SignalOnTimerStateChange().AddListener(Engine::Signal<Timer::TimerState>::Callback::Bind(
            this, &AQuestCategoryDefinition::OnSwapTimerStateChanged));
    }
    // False means that swapping is unavailable, as in OnSwapTimerStateChanged.
    _questSwapTimerUpdatedSignal.Dispatch(false);
    if (m_QuestSwapTimer != nullptr && !m_QuestSwapTimer->IsRunning())
        m_QuestSwapTimer->StartTimer(SwapCooldown());
    // Comes after the timer start, so a listener to the replacement that asks CanSwapQuest is
    // already told no.
    ReplaceQuest(questInstance, generated.front());
}

void AQuestCategoryDefinition::OnSwapTimerStateChanged(Timer::TimerState state)
{
    // The signal tells whether a swap is possible, so the running state is sent as false and each
    // other state as true.
    _questSwapTimerUpdatedSignal.Dispatch(state != Timer::TimerState::Running);
}

// Ends the wait and the subscriptions but keeps the data object, so the getters go on showing the
// lists. Afterwards InitializeWhenUnlocked is accepted again.
void AQuestCategoryDefinition::Destroy()
{
    StopWaitingForUnlock();
    if (_questDataSO != nullptr)
        UnRegisterQuests(GetCurrentQuests());
    if (m_RemoveQuestOnComplete)
        _questRewardClaimedSignal.RemoveListener(
            QuestSignal::Callback::Bind(this, &AQuestCategoryDefinition::RemoveQuest));
    _initialized = false;
}

void AQuestCategoryDefinition::PopulateDependencies(std::set<std::type_index>& dependencies)
{
    for (const auto& definition : m_Quests)
        if (definition != nullptr)
            definition->PopulateDependencies(dependencies);
}

void AQuestCategoryDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    SavedDefinition::ReadFields(fields, context);
    Localization::LocalizedStringJson::Read(fields, "_LocalizedName", context, m_LocalizedName);
    context.Read(fields, "_KeepArchivedQuests", m_KeepArchivedQuests);
    context.Read(fields, "_RemoveQuestOnComplete", m_RemoveQuestOnComplete);
    context.ReadPolymorphic(fields, "_UnlockRequirement", m_UnlockRequirement);
    // A value outside the enumeration fails the asset at load, long before ApplyClearingStrategy
    // would throw on it.
    context.Read(fields, "_ClearingStrategy", m_ClearingStrategy, Engine::AssetLoadContext::OutOfRange::FailsAsset);
    context.ReadPolymorphic(fields, "_GenerateStrategy", m_GenerateStrategy);
    context.ReadPolymorphic(fields, "_GenerateStrategyContext", m_GenerateStrategyContext);
    // Empty entries are dropped on reading, so they do not reach the generator as null
    // definitions.
    context.ReadReferenceList(fields, "_Quests", m_Quests, Engine::AssetLoadContext::EmptyEntries::Drop);
    context.Read(fields, "_AllowSwapQuests", m_AllowSwapQuests);
    context.ReadPolymorphic(fields, "_SwapGenerateStrategy", m_SwapGenerateStrategy);
    // Read into the existing handler instead of a new one, so listeners already attached to it
    // stay.
    context.ReadObject(fields, "_QuestSwapTimer", [this, &context](const Engine::Json& timer) {
        if (m_QuestSwapTimer == nullptr)
            m_QuestSwapTimer = Engine::MakeObject<Timer::TimerHandler>();
        m_QuestSwapTimer->ReadFields(timer, context);
    });
    context.ReadReference(fields, "_QuestDisplayOverride", m_QuestDisplayOverride);
}

// Uses shorter keys than ReadFields, so a new field has to be added under both names. The
// localized name, the swap timer and the display override are left out here.
void AQuestCategoryDefinition::DescribeJson(Serialization::JsonDescription<AQuestCategoryDefinition>& json)
{
    json.Base<SavedDefinition>();
    json.Member("keep_archived", &AQuestCategoryDefinition::m_KeepArchivedQuests);
    json.Member("remove_completed", &AQuestCategoryDefinition::m_RemoveQuestOnComplete);
    json.Member("unlock_req", &AQuestCategoryDefinition::m_UnlockRequirement);
    json.Member("clearing_strategy", &AQuestCategoryDefinition::m_ClearingStrategy);
    json.Member("gen_strategy", &AQuestCategoryDefinition::m_GenerateStrategy);
    json.Member("gen_ctx", &AQuestCategoryDefinition::m_GenerateStrategyContext);
    // Replace keeps a described list from being appended to the quests already present.
    json.Member("quests", &AQuestCategoryDefinition::m_Quests).Replace();
    json.Member("allow_swap", &AQuestCategoryDefinition::m_AllowSwapQuests);
    json.Member("swap_strategy", &AQuestCategoryDefinition::m_SwapGenerateStrategy);
}

void AQuestCategoryDefinition::PlayModeStarted()
{
    SavedDefinition::PlayModeStarted();
    if (m_QuestSwapTimer != nullptr)
        m_QuestSwapTimer->Dispose();
}

void AQuestCategoryDefinition::PlayModeEnded()
{
    // A category that was never unlocked would otherwise leave its callback on the requirement
    // after play mode has ended.
    StopWaitingForUnlock();
    SavedDefinition::PlayModeEnded();
}

} // namespace Vesk::QuestSystem
