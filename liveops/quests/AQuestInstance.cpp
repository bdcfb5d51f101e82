/*
 * Keeps one quest's saved state and announces its changes. The setters and SetClaimed alter the
 * state and dispatch the dirty signal; changes of the new flag and claims also pass through
 * InvokeStateUpdated, which notices completion. Completion is therefore detected when a state
 * update is reported, not by polling. Both times come from the engagement tracker, looked up at
 * each use and possibly absent.
 */
#include "liveops/quests/AQuestInstance.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/serialization/JsonDescription.h"
#include "integrations/api/IEngagementTimeTracker.h"

namespace Vesk::QuestSystem
{

namespace
{

using Vesk::Analytics::EngagementTracking::IEngagementTimeTracker;

Engine::Ptr<IEngagementTimeTracker> QuestEngagementTracker()
{
    Engine::Ptr<IEngagementTimeTracker> tracker;
    Vesk::Core::GlobalManager::AGame::TryGetService(tracker);
    return tracker;
}

} // namespace

AQuestInstance::AQuestInstance(Engine::Ptr<AQuestDefinition> definition,
                               Engine::Ptr<Rewards::Interface::IRewardInstance> reward)
    : _Definition(std::move(definition)), _Reward(std::move(reward)), _IsNew(true)
{
    // A tracker without a total gives 0; a missing tracker is logged and leaves the field's
    // initial value.
    if (const auto tracker = QuestEngagementTracker())
        _TimeReceived = tracker->TotalUserEngagement().value_or(0);
    else
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::Of(*this) +
                         "Failed to record TimeReceived: IEngagementTimeTracker service not available.");
}

void AQuestInstance::SetIsNew(bool isNew)
{
    if (_IsNew == isNew)
        return;
    _IsNew = isNew;
    InvokeStateUpdated();
    _SetDirtySignal.Dispatch();
}

void AQuestInstance::SetTimeReceived(int64_t time)
{
    _TimeReceived = time;
    _SetDirtySignal.Dispatch();
}

void AQuestInstance::SetTimeCompleted(std::optional<int64_t> time)
{
    _TimeCompleted = time;
    _SetDirtySignal.Dispatch();
}

void AQuestInstance::InvokeStateUpdated()
{
    _StateUpdatedSignal.Dispatch();
    if (_TimeCompleted.has_value() || _completionRecorded || !IsCompleted() || IsClaimed())
        return;
    // Set before the signals below, so a listener that reports another update cannot announce
    // completion twice. It also covers a tracker that is missing or gives no time, when
    // _TimeCompleted stays empty.
    _completionRecorded = true;
    if (const auto tracker = QuestEngagementTracker())
        SetTimeCompleted(tracker->TotalUserEngagement());
    else
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::Of(*this) +
                         "Failed to record TimeCompleted: IEngagementTimeTracker service not available.");
    _CompletedSignal.Dispatch();
    UnRegisterListeners();
}

void AQuestInstance::SetClaimed()
{
    if (_Reward != nullptr && !_Reward->IsClaimed())
    {
        // Written directly rather than through SetIsNew, as the InvokeStateUpdated call below
        // already reports the change.
        _IsNew = false;
        _Reward->SetIsClaimed(true);
    }
    _RewardClaimedSignal.Dispatch();
    InvokeStateUpdated();
    _SetDirtySignal.Dispatch();
}

void AQuestInstance::PopulateLocalizeParams(Localization::LocalizedString& localizedString)
{
    if (_Definition != nullptr)
        _Definition->PopulateLocalizeParams(localizedString);
}

std::string AQuestInstance::GetLocalizedTitle()
{
    // The reference is copied into a local string, so the quest's parameters are not written into
    // the title object the definition returned.
    Localization::LocalizedString title;
    if (const auto definition = _Definition; definition != nullptr)
        if (const auto reference = definition->TitleLocalized(); reference != nullptr)
            title.SetReference(reference->tableReference(), reference->tableEntryReference());
    PopulateLocalizeParams(title);
    return title.ToString();
}

void AQuestInstance::DescribeJson(Serialization::JsonDescription<AQuestInstance>& json)
{
    // These keys are the saved form: renaming one would lose that value from existing saves.
    json.Member("def", &AQuestInstance::_Definition);
    json.Member("rew", &AQuestInstance::_Reward);
    json.Member("new", &AQuestInstance::_IsNew);
    json.Member("tRec", &AQuestInstance::_TimeReceived);
    json.Member("tCom", &AQuestInstance::_TimeCompleted);
}

} // namespace Vesk::QuestSystem
