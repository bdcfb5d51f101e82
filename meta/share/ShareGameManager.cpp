/*
 * Decides when the share window may be offered, opens it, runs the native share and grants the
 * reward. The offer checks build on IsRewardAvailable, which combines the config's conditions with
 * the saved "received" flag. Share turns the plug-in's answer into a ShareGameResult and passes it
 * on by event and callback; it grants nothing itself, so the caller has to follow up with
 * TryGrantReward. The saved flags live in the config's variables, and each is written before the
 * matching event goes out, so listeners that query the manager see the new state.
 */
#include "meta/share/ShareGameManager.h"

#include <exception>
#include <string>

#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "meta/share/ShareGameConfig.h"
#include "platform/assets/AssetLoadContext.h"
#include "rewards/claiming/IGlobalRewardClaimer.h"
#include "rewards/core/IRewardDefinition.h"
#include "utils/conditions/ICondition.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

namespace Cogfront
{
namespace
{

using Vesk::Core::GlobalManager::AGame;

// With no event aggregator the event is dropped, and the share or claim that raised it carries on.
template <class TEvent> void TriggerShareEvent(TEvent event)
{
    if (const auto events = AGame::GlobalEventAggregator())
        events->Trigger(event);
}

// A missing condition holds; one that throws is logged and does not.
bool ShareConditionHolds(const Engine::Ptr<Vesk::Conditions::ICondition>& condition)
{
    if (condition == nullptr)
        return true;
    // Evaluating false on a failure keeps the offer or the reward back and lets the caller
    // continue. Only exceptions derived from std::exception are caught; others pass through.
    try
    {
        return condition->Evaluate();
    }
    catch (const std::exception& error)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<ShareGameManager>() +
                         "A share condition failed: " + std::string(error.what()));
        return false;
    }
}

std::string ShareReportName(Engine::ShareResult report)
{
    switch (report)
    {
    case Engine::ShareResult::Unknown:
        return "Unknown";
    case Engine::ShareResult::Shared:
        return "Shared";
    case Engine::ShareResult::NotShared:
        return "NotShared";
    }
    // A value cast from outside the enum matches no case and is given as its number, so 7 becomes
    // "7". Share needs this, since it logs just the reports that TryMapShareResult rejects.
    return std::to_string(static_cast<int>(report));
}

} // namespace

bool ShareGameManager::IsRewardAvailable() const
{
    // The null check on the config must come first, as the later terms read through it. The grant
    // condition is evaluated before the saved flag, so it still runs after the reward was
    // received.
    return m_Config != nullptr && ShareConditionHolds(m_Config->m_CanGrantRewardCondition) && !HasReceivedReward() &&
           m_Config->m_ShareReward != nullptr;
}

bool ShareGameManager::IsReadyToShowAfterLevel() const
{
    // IsRewardAvailable is false without a config, so m_Config can be dereferenced in the last
    // term. Moving that term forward would lose this guard.
    return IsRewardAvailable() && !HasShownPopUp() && ShareConditionHolds(m_Config->m_ShowConditionAfterLevel);
}

bool ShareGameManager::TryShowShareGameWindowAfterLevel()
{
    const bool ready = IsReadyToShowAfterLevel();
    if (ready)
        ShowShareGameWindow();
    // True means the conditions were met, not that a window is on screen: ShowShareGameWindow may
    // still give up when there is no window manager.
    return ready;
}

bool ShareGameManager::IsReadyToShowAfterEvolution() const
{
    return IsRewardAvailable() && ShareConditionHolds(m_Config->m_ShowConditionAfterEvolution);
}

bool ShareGameManager::TryShowShareGameWindowAfterEvolution()
{
    const bool ready = IsReadyToShowAfterEvolution();
    if (ready)
        ShowShareGameWindow();
    return ready;
}

void ShareGameManager::ShowShareGameWindow()
{
    const auto windows = AGame::Service<Vesk::View::WindowManager>();
    if (!Engine::IsAlive(windows))
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<ShareGameManager>() +
                         "No window manager: the share window cannot open");
        return;
    }
    // The open callback may run after this service is gone, so it holds a weak pointer and then
    // does nothing.
    const Engine::Weak<ShareGameManager> weak = SharedAs<ShareGameManager>();
    windows->OpenWindowOnRoot(m_WindowDefinition, {}, nullptr, [weak](const Engine::Ptr<Vesk::View::WindowDetail>&) {
        const auto self = weak.lock();
        if (!Engine::IsAlive(self))
            return;
        // The flag is set before the event, so a listener that asks HasShownPopUp while handling
        // it already gets true.
        self->SetHasShownPopUp(true);
        TriggerShareEvent(EventShareGameWindowOpened(self->IsRewardAvailable()));
    });
}

bool ShareGameManager::TryMapShareResult(Engine::ShareResult report, bool withReward, ShareGameResult& result)
{
    switch (report)
    {
    case Engine::ShareResult::NotShared:
        result = ShareGameResult::Canceled;
        return true;
    case Engine::ShareResult::Shared:
        result = withReward ? ShareGameResult::SharedWithReward : ShareGameResult::SharedWithoutReward;
        return true;
    case Engine::ShareResult::Unknown:
        result = ShareGameResult::Unknown;
        return true;
    }
    // The result is also Unknown here, the same value as for a genuine Unknown report, which earns
    // the reward. Only the false return tells the two apart, so callers must check it before using
    // the result.
    result = ShareGameResult::Unknown;
    return false;
}

void ShareGameManager::Share(const Engine::Ptr<Engine::Transform>& sourceTransform, ResultCallback resultCallback)
{
    static_cast<void>(sourceTransform);
    // Taken once, before the sheet opens, so the click event and the result agree even if the
    // reward's state changes meanwhile. With true, Shared maps to SharedWithReward (1); with
    // false, to SharedWithoutReward (2).
    const bool withReward = IsRewardAvailable();
    // Sent before the plug-in is called, so the click precedes the result even if the plug-in
    // answers within the call.
    TriggerShareEvent(EventShareGameClicked(withReward));
    const std::string message = m_Config != nullptr ? m_Config->m_ShareMessage.GetCurrentPlatformData() : std::string();
    Engine::NativeSharePlugin::Current().Share(message, [withReward, resultCallback = std::move(resultCallback)](
                                                            Engine::ShareResult report, const std::string&) {
        ShareGameResult result = ShareGameResult::Unknown;
        if (!TryMapShareResult(report, withReward, result))
        {
            VDEBUG_LOG_ERROR("Unknown share result: " + ShareReportName(report));
            return;
        }
        TriggerShareEvent(EventShareGameResult(result));
        if (resultCallback)
            resultCallback(result);
    });
}

bool ShareGameManager::TryGrantReward()
{
    // Checked again at the time of the claim, so a result that was mapped "with reward" earlier
    // cannot claim a reward received since.
    if (!IsRewardAvailable())
        return false;
    const auto claimer = AGame::Service<Vesk::Rewards::Interface::IGlobalRewardClaimer>();
    if (claimer == nullptr)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<ShareGameManager>() +
                         "No reward claimer: the share reward stays available");
        return false;
    }
    const auto reward = m_Config->m_ShareReward->CreateReward(true);
    if (!claimer->TryClaim(reward, m_RewardClaimMetaData, true))
        return false;
    // Reached only after the claimer accepted. The flag is written before the event, so listeners
    // see IsRewardAvailable turn false. Without a configured variable the setter does nothing and
    // the reward stays available.
    SetHasReceivedReward(true);
    TriggerShareEvent(EventShareGameRewardClaimed());
    return true;
}

void ShareGameManager::ReportIgnored() { TriggerShareEvent(EventShareGameResult(ShareGameResult::Ignored)); }

bool ShareGameManager::HasShownPopUp() const
{
    // A missing config or variable reads as "not shown", and the setter then drops the write
    // without a message.
    return m_Config != nullptr && m_Config->m_HasShownPopupVariable != nullptr &&
           m_Config->m_HasShownPopupVariable->GetValue();
}

void ShareGameManager::SetHasShownPopUp(bool shown)
{
    if (m_Config != nullptr && m_Config->m_HasShownPopupVariable != nullptr)
        m_Config->m_HasShownPopupVariable->SetValue(shown);
}

bool ShareGameManager::HasReceivedReward() const
{
    return m_Config != nullptr && m_Config->m_HasReceivedRewardVariable != nullptr &&
           m_Config->m_HasReceivedRewardVariable->GetValue();
}

void ShareGameManager::SetHasReceivedReward(bool received)
{
    if (m_Config != nullptr && m_Config->m_HasReceivedRewardVariable != nullptr)
        m_Config->m_HasReceivedRewardVariable->SetValue(received);
}

void ShareGameManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Config", m_Config);
    context.ReadReference(fields, "_WindowDefinition", m_WindowDefinition);
    context.ReadPolymorphic(fields, "_RewardClaimMetaData", m_RewardClaimMetaData);
}

} // namespace Cogfront
