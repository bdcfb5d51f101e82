/*
 * Draws one quest into whichever widgets were supplied and redraws them when the quest reports a
 * state update. Initialize stores the quest, places the bar, refreshes through UpdateDisplay,
 * clears the new flag and then subscribes through Follow. Later updates go straight to
 * UpdateDisplay, which reads everything afresh from the stored quest. Both ways of moving the bar
 * share one tween, and the running one is killed before the bar is given a new target.
 */
#include "liveops/quests/AQuestDisplayController.h"

#include <cmath>
#include <string>

#include "platform/assets/AssetLoadContext.h"
#include "platform/text/NumberFormat.h"
#include "platform/tween/UiTweens.h"

namespace Vesk::QuestSystem::View
{

std::string AQuestDisplayController::StateName(QuestDisplayState state)
{
    switch (state)
    {
    case QuestDisplayState::InProgress:
        return "InProgress";
    case QuestDisplayState::Claimable:
        return "Claimable";
    case QuestDisplayState::Claimed:
        return "Claimed";
    }
    // A value outside the enum falls through to its number, so 7 gives "7".
    return std::to_string(static_cast<int32_t>(state));
}

void AQuestDisplayController::Initialize(const Engine::Ptr<AQuestInstance>& questInstance)
{
    if (questInstance == nullptr)
        return;
    // Showing the same quest again leaves the bar where it stands, so UpdateDisplay can animate
    // from there.
    const bool differs = !_initialized || questInstance != _questInstance;
    _questInstance = questInstance;
    // A reused list item shows the new quest's progress, not an animation from the old one's.
    if (differs)
        SetBarAtOnce(questInstance->CurrentProgress());
    UpdateDisplay();
    // Clearing the flag raises the quest's state signal; on a first showing Follow has not
    // subscribed yet, so this causes no second refresh.
    if (questInstance->IsNew())
        questInstance->SetIsNew(false);
    _initialized = true;
    Follow(questInstance);
}

void AQuestDisplayController::UpdateDisplay()
{
    const Engine::Ptr<AQuestInstance> quest = _questInstance;
    if (quest == nullptr)
        return;
    if (Engine::IsAlive(m_TitleText))
    {
        const auto& definition = quest->Definition();
        Engine::Ptr<Localization::LocalizedString> title = definition ? definition->TitleLocalized() : nullptr;
        if (title != nullptr)
            quest->PopulateLocalizeParams(*title);
        m_TitleText->SetStringReference(title);
    }
    if (Engine::IsAlive(m_RewardDisplay))
    {
        m_RewardDisplay->CleanDisplay();
        m_RewardDisplay->SetRewardInstance(quest->Reward());
    }
    const float progress = quest->CurrentProgress();
    // lround rounds halves away from zero: a progress of 0.375 gives 37.5 and is shown as 38%.
    if (Engine::IsAlive(m_ProgressPercentageText))
        m_ProgressPercentageText->SetText(
            Engine::ToInvariantString(static_cast<int64_t>(std::lround(static_cast<double>(progress) * 100.0))) + "%");
    if (Engine::IsAlive(m_ProgressBar))
    {
        if (m_SliderTweenDuration != 0.0f)
        {
            // Stopped where it is: the new animation starts from the bar's current value.
            if (_barTween != nullptr)
                _barTween->Kill(false);
            _barTween = Engine::Tweens::DOValue(m_ProgressBar, progress, m_SliderTweenDuration);
            _barTween->SetEase(m_SliderEase);
        }
        else
            SetBarAtOnce(progress);
    }
    if (Engine::IsAlive(m_ProgressText))
        m_ProgressText->SetText(quest->GetProgressText());
    if (Engine::IsAlive(m_StateBehaviour))
    {
        const QuestDisplayState state = quest->IsClaimable() ? QuestDisplayState::Claimable
                                        : quest->IsClaimed() ? QuestDisplayState::Claimed
                                                             : QuestDisplayState::InProgress;
        m_StateBehaviour->SetCurrentState(StateName(state));
    }
}

void AQuestDisplayController::SetBarAtOnce(float value)
{
    if (!Engine::IsAlive(m_ProgressBar))
        return;
    // A tween left running would go on writing its own values over the one set below.
    if (_barTween != nullptr)
    {
        _barTween->Kill(false);
        _barTween = nullptr;
    }
    m_ProgressBar->SetValue(value);
}

void AQuestDisplayController::Follow(const Engine::Ptr<AQuestInstance>& quest)
{
    // Skipping a quest already followed keeps its listener from being added twice. An expired weak
    // pointer locks to null, which differs from the quest Initialize passes, so subscribing goes
    // ahead.
    if (_followedQuest.lock() == quest)
        return;
    StopFollowing();
    quest->StateUpdatedSignal().AddListener(StateListener());
    _followedQuest = quest;
}

void AQuestDisplayController::StopFollowing()
{
    // StateListener builds a new callback on each call, so removal relies on callbacks with the
    // same object and method comparing equal.
    if (const Engine::Ptr<AQuestInstance> previous = _followedQuest.lock())
        previous->StateUpdatedSignal().RemoveListener(StateListener());
    _followedQuest.reset();
}

void AQuestDisplayController::OnDestroy()
{
    StopFollowing();
    if (_barTween != nullptr)
    {
        _barTween->Kill(false);
        _barTween = nullptr;
    }
    if (Engine::IsAlive(m_RewardDisplay))
        m_RewardDisplay->CleanDisplay();
}

void AQuestDisplayController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadNonNegative(fields, "_SliderTweenDuration", m_SliderTweenDuration);
    context.Read(fields, "_SliderEase", m_SliderEase);
}

} // namespace Vesk::QuestSystem::View
