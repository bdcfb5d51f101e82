/*
 * Decides when the rate prompt may open, opens it and turns the player's answer into flags, events
 * and a visit to the store page. TryShowRateAppWindow asks IsReadyToShow, starts the cooldown and
 * opens the window; PrepareRateFlow then counts the appearance and CompleteRateFlow takes the
 * answer. These steps share the cooldown handler and three variables, and a missing variable reads
 * as 0 or false. Awake has to run first, because the later methods use the settings without a null
 * check.
 */
#include "integrations/rateapp/RateAppManager.h"

#include <typeindex>

#include "core/events/GlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "data/variables/AVariable.h"
#include "integrations/links/AExternalLink.h"
#include "integrations/rateapp/RateAppConfig.h"
#include "integrations/rateapp/RateAppEvents.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/runtime/Application.h"
#include "progression/timers/ITimerManager.h"
#include "progression/timers/TimerHandler.h"
#include "utils/conditions/ICondition.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

namespace Vesk::RateApp
{

using Core::GlobalManager::AGame;

void RateAppManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_RateAppWindowDefinition", m_RateAppWindowDefinition);
    context.ReadReference(fields, "_ManualStoreLink", m_ManualStoreLink);
    // The handler is made inside the callback, so it exists here only for an authored timer; Awake
    // fills the gap otherwise.
    context.ReadObject(fields, "_CooldownTimer", [this, &context](const Engine::Json& object) {
        m_CooldownTimer = Engine::MakeObject<Timer::TimerHandler>();
        m_CooldownTimer->ReadFields(object, context);
    });
    context.ReadReference(fields, "_RateAppConfig", m_RateAppConfig);
    context.ReadReference(fields, "_NumTimesRateAppShownVariable", m_NumTimesRateAppShownVariable);
    context.ReadReference(fields, "_UserRatedAppVariable", m_UserRatedAppVariable);
    context.ReadReference(fields, "_UserSentToRateOnStoreVariable", m_UserSentToRateOnStoreVariable);
}

void RateAppManager::Awake()
{
    AServiceManager<IRateAppManager>::Awake();
    // IsReadyToShow, StartCooldown and IsRatingEligibleToSubmit dereference the settings directly,
    // so a default object has to stand in when none is set.
    if (m_RateAppConfig == nullptr)
    {
        Debug::LogError("[RateAppManager] RateAppConfig is not set; the default settings are used", this);
        m_RateAppConfig = Engine::MakeObject<RateAppConfig>();
    }
    if (m_CooldownTimer == nullptr)
        m_CooldownTimer = Engine::MakeObject<Timer::TimerHandler>();
    // Set after both ways of getting a handler, so an authored one and a default one use the same
    // timer ID.
    m_CooldownTimer->SetTimerID(COOLDOWN_TIMER_ID);
    if (m_UserSentToRateOnStoreVariable == nullptr)
        Debug::LogError("UserRatedAppOnStore variable is missing", this);
}

void RateAppManager::OnDestroy()
{
    if (m_CooldownTimer != nullptr)
        m_CooldownTimer->Disable();
    AServiceManager<IRateAppManager>::OnDestroy();
}

// Enabling is put off until ITimerManager is registered and is tried again on each call while the
// handler is inactive. The result can therefore be null or still inactive, and callers check for
// both where it matters to them.
Engine::Ptr<Timer::TimerHandler> RateAppManager::ActiveCooldownTimer()
{
    if (m_CooldownTimer != nullptr && !m_CooldownTimer->IsActive() &&
        AGame::IsServiceRegistered<Timer::ITimerManager>())
        m_CooldownTimer->Enable();
    return m_CooldownTimer;
}

void RateAppManager::StartCooldown()
{
    // Without an active handler this logs and returns nothing to the caller, so
    // TryShowRateAppWindow and CompleteRateFlow carry on without a new cooldown.
    const auto timer = ActiveCooldownTimer();
    if (timer == nullptr || !timer->IsActive())
    {
        Debug::LogError("[RateAppManager] No timer service: the rate prompt's cooldown was not started", this);
        return;
    }
    timer->StartTimer(m_RateAppConfig->PopupCooldown());
}

Engine::Seq<std::type_index> RateAppManager::GetDependencies()
{
    return Engine::Seq<std::type_index>::FromVector({std::type_index(typeid(Timer::ITimerManager))});
}

int RateAppManager::NumTimesRateAppShown()
{
    return m_NumTimesRateAppShownVariable != nullptr ? m_NumTimesRateAppShownVariable->GetValue() : 0;
}

bool RateAppManager::UserRatedApp() { return m_UserRatedAppVariable != nullptr && m_UserRatedAppVariable->GetValue(); }

bool RateAppManager::UserSentToRateOnStore()
{
    return m_UserSentToRateOnStoreVariable != nullptr && m_UserSentToRateOnStoreVariable->GetValue();
}

void RateAppManager::SetUserRatedApp(bool value)
{
    if (m_UserRatedAppVariable != nullptr)
        m_UserRatedAppVariable->SetValue(value);
}

void RateAppManager::SetUserSentToRateOnStore(bool value)
{
    // A missing variable was reported when the service woke; its flag is then not kept.
    if (m_UserSentToRateOnStoreVariable != nullptr)
        m_UserSentToRateOnStoreVariable->SetValue(value);
}

bool RateAppManager::IsReadyToShow()
{
    // With a minimum of 5, a rating of 4 leaves rated true and sent false: the prompt is refused
    // while the setting is off, and goes on to the cooldown check while it is on. A rating of 5
    // sets both flags and is refused either way.
    if (UserRatedApp() && (!m_RateAppConfig->ShowRatingWhenRatingWasFilteredOut() || UserSentToRateOnStore()))
        return false;
    if (const auto timer = ActiveCooldownTimer(); timer != nullptr && timer->IsRunning())
        return false;
    // No show condition means no further restriction, so the prompt is ready at this point.
    const auto& condition = m_RateAppConfig->ShowCondition();
    return condition == nullptr || condition->Evaluate();
}

bool RateAppManager::TryShowRateAppWindow()
{
    Engine::Ptr<View::WindowDetail> windowDetail;
    return TryShowRateAppWindow(windowDetail);
}

bool RateAppManager::TryShowRateAppWindow(Engine::Ptr<View::WindowDetail>& windowDetail)
{
    // Cleared before the first check, so a refused call never leaves the caller holding an earlier
    // window.
    windowDetail = nullptr;
    if (!IsReadyToShow())
        return false;
    // Both needs of the window are checked before StartCooldown, so a missing one does not use up
    // a cooldown.
    const auto windows = AGame::Service<View::WindowManager>();
    if (windows == nullptr || m_RateAppWindowDefinition == nullptr)
    {
        Debug::LogError(windows == nullptr ? "[RateAppManager] No window manager to show the rate prompt"
                                           : "[RateAppManager] The rate window definition is not set",
                        this);
        return false;
    }
    // With the timer running before the window opens, IsReadyToShow already refuses a second
    // request made while it is opening.
    StartCooldown();
    windowDetail = windows->OpenWindowOnRoot(m_RateAppWindowDefinition);
    return windowDetail != nullptr;
}

// TryShowRateAppWindow does not count; the window calls this when it is shown. The count goes up
// before the event, so a listener reading NumTimesRateAppShown finds this appearance included.
void RateAppManager::PrepareRateFlow()
{
    if (m_NumTimesRateAppShownVariable != nullptr)
        m_NumTimesRateAppShownVariable->SetValue(m_NumTimesRateAppShownVariable->GetValue() + 1);
    if (const auto& events = AGame::GlobalEventAggregator())
        events->Trigger(EventRateAppShown{});
}

void RateAppManager::CompleteRateFlow(std::optional<int> rating, std::function<void()> continueCallback)
{
    StartCooldown();
    // The event goes out before the flags change, so a listener that runs during Trigger still
    // reads UserRatedApp as it was before this answer.
    if (const auto& events = AGame::GlobalEventAggregator())
        events->Trigger(EventRateAppResult(rating));
    // An answer without a rating restarts the cooldown and triggers the event but leaves both
    // flags alone, so the prompt can come back later.
    if (rating)
    {
        // Set for a low rating too: 4 under a minimum of 5 counts as rated, yet opens no store
        // page.
        SetUserRatedApp(true);
        if (IsRatingEligibleToSubmit(*rating))
        {
            SetUserSentToRateOnStore(true);
            OpenStoreListing();
        }
    }
    // Runs last, once flags and store page are dealt with; null means the caller has nothing to
    // continue.
    if (continueCallback)
        continueCallback();
}

bool RateAppManager::IsRatingEligibleToSubmit(int rating) const
{
    // The minimum itself passes: at 5, a rating of 5 is eligible and 4 is not.
    return rating >= m_RateAppConfig->FilteredMinRating();
}

// Goes straight to the store page without touching the flags, the count, the cooldown or the
// events, unlike CompleteRateFlow.
void RateAppManager::SendUserToReviewApp(const std::function<void()>& continueCallback)
{
    OpenStoreListing();
    if (continueCallback)
        continueCallback();
}

void RateAppManager::OpenStoreListing()
{
    if (m_ManualStoreLink != nullptr)
        m_ManualStoreLink->Open();
    else
        Engine::Application::OpenURL(GetStoreListingURL());
}

std::string RateAppManager::GetStoreListingURL() const
{
    return "market://details?id=" + Engine::Application::identifier();
}

void RateAppManager::ResetState()
{
    if (m_NumTimesRateAppShownVariable != nullptr)
        m_NumTimesRateAppShownVariable->SetValue(0);
    SetUserRatedApp(false);
    SetUserSentToRateOnStore(false);
    // ActiveCooldownTimer attaches the handler first if it can, so a cooldown is also ended when
    // nothing has used the handler yet.
    if (const auto timer = ActiveCooldownTimer(); timer != nullptr && timer->IsActive())
        timer->ExpireTimer(true, false);
}

} // namespace Vesk::RateApp
