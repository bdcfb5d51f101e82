/*
 * Makes a quest category reset itself on a named timer of the timer service. Initialisation
 * enables the timer handler, finds the service, catches up on a missed expiry and only then
 * subscribes to the timer. From there an expiry leads to ResetQuests, which runs the base reset
 * and then the subclass's RestartTimer; that works out a duration and passes it to ReplaceTimer.
 * Two flags hold this loop together: _followingTimer says whether the listener is attached, and
 * _replacingTimer hides the expiry that a restart causes itself.
 */
#include "liveops/quests/TimedQuestCategories.h"

#include <exception>
#include <string>
#include <utility>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "data/serialization/JsonDescription.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/text/AsciiText.h"
#include "progression/timers/TimerUtils.h"

namespace Vesk::QuestSystem
{

namespace
{

// Ends with a space, so a message can be appended directly: the id "daily" gives "[QuestSystem] -
// Category daily ".
std::string TimedCategoryLogHeader(const AQuestCategoryDefinition& category)
{
    return "[QuestSystem] - Category " + category.UniqueID() + " ";
}

// Takes the handler by reference, so that one created in the callback ends up in the caller's
// member. If the callback does not run, the handler stays as it was.
void ReadTimerHandler(const Engine::Json& fields, const char* name, Engine::AssetLoadContext& context,
                      Engine::Ptr<Timer::TimerHandler>& handler)
{
    context.ReadObject(fields, name, [&handler, &context](const Engine::Json& timer) {
        // An existing handler is filled in place, so whoever holds it keeps the same object.
        if (handler == nullptr)
            handler = Engine::MakeObject<Timer::TimerHandler>();
        handler->ReadFields(timer, context);
    });
}

} // namespace

ATimedQuestCategoryDefinition::ATimedQuestCategoryDefinition()
    : m_ExpirationTimer(Engine::MakeObject<Timer::TimerHandler>())
{
}

// The listener is bound to this object, so it has to be off the signal before the object is gone.
ATimedQuestCategoryDefinition::~ATimedQuestCategoryDefinition() { StopFollowingTimer(); }

// The new handler is not followed at once; that waits for the next InitializeInternal.
void ATimedQuestCategoryDefinition::SetExpirationTimer(Engine::Ptr<Timer::TimerHandler> handler)
{
    // Must come before the assignment: the listener is removed from whichever handler the member
    // holds at that moment.
    StopFollowingTimer();
    m_ExpirationTimer = std::move(handler);
}

std::string ATimedQuestCategoryDefinition::ExpirationTimerID() const
{
    return m_ExpirationTimer != nullptr ? m_ExpirationTimer->TimerID() : std::string();
}

void ATimedQuestCategoryDefinition::InitializeInternal()
{
    AQuestCategoryDefinition::InitializeInternal();
    // A repeated initialisation would otherwise attach a second listener, and one expiry would
    // reset twice.
    StopFollowingTimer();
    // An id of blanks alone counts as missing. The base initialisation stands, but the category
    // then has no automatic resets.
    if (Engine::TrimAsciiWhiteSpace(ExpirationTimerID()).empty())
    {
        VDEBUG_LOG_ERROR(TimedCategoryLogHeader(*this) + "Invalid Timer ID!");
        return;
    }
    // Virtual, so a relative category has its first-time override checked here as well.
    if (!CheckTimerSettings())
        return;
    // The handler logs a missing timer service itself.
    m_ExpirationTimer->Enable();
    Engine::Ptr<Timer::ITimerManager> service;
    if (!m_ExpirationTimer->IsActive() || !Core::GlobalManager::AGame::TryGetService<Timer::ITimerManager>(service))
        return;
    // Has to be set before the reset below, because ResetQuests restarts the timer only if it can
    // reach the service.
    _timerManager = service;
    // An expiry while the game was closed leaves the timer expired: one reset, however many periods passed.
    if (!m_ExpirationTimer->IsRunning() || (!m_AllowNoQuests && GetCurrentQuests().empty()))
        ResetQuests();
    // Only now: the reset above must not count twice.
    m_ExpirationTimer->SignalOnTimerStateChange().AddListener(ExpiryListener());
    // Set together with the subscription; StopFollowingTimer removes the listener only when it
    // finds this flag.
    _followingTimer = true;
}

// A reset called by hand restarts the timer too, so the next automatic one is timed from it.
// Before initialisation the timer is left alone.
void ATimedQuestCategoryDefinition::ResetQuests()
{
    AQuestCategoryDefinition::ResetQuests();
    if (IsInitialized() && TimerManager() != nullptr)
        RestartTimer();
}

// Asked again at each restart and not just at initialisation, since SetDuration may have changed
// the value in between.
bool ATimedQuestCategoryDefinition::CheckTimerSettings()
{
    if (Duration() > Engine::TimeSpans::Zero)
        return true;
    VDEBUG_LOG_ERROR(TimedCategoryLogHeader(*this) +
                     "has a duration that is not positive: it does not reset by itself.");
    return false;
}

void ATimedQuestCategoryDefinition::ReplaceTimer(Engine::TimeSpan duration)
{
    const Engine::Ptr<Timer::ITimerManager> service = TimerManager();
    if (service == nullptr)
        return;
    // Read once, so the expiry and the creation below address the same timer even if a listener
    // swaps the handler in between.
    const std::string timerID = ExpirationTimerID();
    // The expiry reaches our own subscription before this call returns; it is ours, not the timer's.
    struct ReplacingScope
    {
        bool& flag;
        explicit ReplacingScope(bool& replacing) : flag(replacing) { flag = true; }
        // Runs on an exception too. A flag left set would make the category ignore its later
        // expiries.
        ~ReplacingScope() { flag = false; }
        ReplacingScope(const ReplacingScope&) = delete;
        ReplacingScope& operator=(const ReplacingScope&) = delete;
    };
    {
        const ReplacingScope scope(_replacingTimer);
        service->ExpireActiveTimer(timerID, true, true);
    }
    // Outside the inner block, so the flag is already cleared when the new timer is created.
    service->CreateTimer(timerID, duration);
}

// One round: the timer expires, ResetQuests leads to ReplaceTimer, which expires the timer again;
// that second call finds _replacingTimer set and does nothing. Without the flag the reset would
// call itself over and over.
void ATimedQuestCategoryDefinition::OnExpirationTimerStateChanged(Timer::TimerState state)
{
    if (state == Timer::TimerState::Expired && !_replacingTimer)
        ResetQuests();
}

void ATimedQuestCategoryDefinition::StopFollowingTimer()
{
    if (!_followingTimer)
        return;
    _followingTimer = false;
    if (m_ExpirationTimer != nullptr)
        m_ExpirationTimer->SignalOnTimerStateChange().RemoveListener(ExpiryListener());
}

void ATimedQuestCategoryDefinition::Destroy()
{
    // Comes before Disable, so that a state change caused by disabling cannot start a reset.
    StopFollowingTimer();
    if (m_ExpirationTimer != nullptr)
        m_ExpirationTimer->Disable();
    _timerManager.reset();
    AQuestCategoryDefinition::Destroy();
}

// Clears run-time state and leaves the settings: duration and AllowNoQuests survive, while the
// next initialisation has to find the service and subscribe again.
void ATimedQuestCategoryDefinition::PlayModeStarted()
{
    AQuestCategoryDefinition::PlayModeStarted();
    _followingTimer = false;
    _timerManager.reset();
    if (m_ExpirationTimer != nullptr)
        m_ExpirationTimer->Dispose();
}

void ATimedQuestCategoryDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AQuestCategoryDefinition::ReadFields(fields, context);
    context.ReadObject(fields, "_Duration",
                       [this, &context](const Engine::Json& span) { m_Duration.ReadFields(span, context); });
    ReadTimerHandler(fields, "_ExpirationTimer", context, m_ExpirationTimer);
    context.Read(fields, "_AllowNoQuests", m_AllowNoQuests);
}

// The timer handler and AllowNoQuests are read from assets but are not part of this form, so
// reading it back leaves them unchanged.
void ATimedQuestCategoryDefinition::DescribeJson(Serialization::JsonDescription<ATimedQuestCategoryDefinition>& json)
{
    json.Base<AQuestCategoryDefinition>();
    json.Member("duration", &ATimedQuestCategoryDefinition::m_Duration);
}

// Example: with a 1-day duration, a start at midnight and a local time of 16:00, the next boundary
// is the coming midnight and the timer runs 8 hours. A reset by hand at 16:00 therefore does not
// shift the cycle.
void PeriodicTimedQuestCategoryDefinition::RestartTimer()
{
    if (!CheckTimerSettings())
        return;
    const Engine::DateTime now = Timer::TimerUtils::Now();
    Engine::DateTime start = m_CyclesStartDate.Value();
    // The current time is local, so a start date in UTC is converted first; the boundaries would
    // otherwise be off by the UTC offset.
    if (start.Kind() == Engine::DateTimeKind::Utc)
        start = m_CyclesStartDate.Local();
    Engine::DateTime next;
    try
    {
        next = Timer::TimerUtils::GetNextCycleExpiration(now, Duration(), start);
    }
    catch (const std::exception& error)
    {
        VDEBUG_LOG_ERROR(TimedCategoryLogHeader(*this) + "cannot find its next cycle: " + error.what());
        // Leaves before ReplaceTimer, so the existing timer is neither expired nor created anew.
        return;
    }
    ReplaceTimer(next - now);
}

void PeriodicTimedQuestCategoryDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATimedQuestCategoryDefinition::ReadFields(fields, context);
    context.ReadObject(fields, "_CyclesStartDate",
                       [this, &context](const Engine::Json& date) { m_CyclesStartDate.ReadFields(date, context); });
}

void PeriodicTimedQuestCategoryDefinition::DescribeJson(
    Serialization::JsonDescription<PeriodicTimedQuestCategoryDefinition>& json)
{
    json.Base<ATimedQuestCategoryDefinition>();
    json.Member("start_date", &PeriodicTimedQuestCategoryDefinition::m_CyclesStartDate);
}

RelativeTimedQuestCategoryDefinition::RelativeTimedQuestCategoryDefinition()
    : m_FirstTimeDurationOverride(DataStructures::UTimeSpan(1, 0, 0, 0), false)
{
}

// With a Duration of 1 day and a switched-on override of 2 hours, the first timer gets 2 hours and
// later ones 24.
Engine::TimeSpan RelativeTimedQuestCategoryDefinition::GetDuration(bool isFirstTime) const
{
    if (isFirstTime && m_FirstTimeDurationOverride.IsToggled())
        return m_FirstTimeDurationOverride.Field().Value();
    return Duration();
}

bool RelativeTimedQuestCategoryDefinition::CheckTimerSettings()
{
    if (!ATimedQuestCategoryDefinition::CheckTimerSettings())
        return false;
    // A switched-off override is not looked at, so a zero left in it does no harm.
    if (!m_FirstTimeDurationOverride.IsToggled() ||
        m_FirstTimeDurationOverride.Field().Value() > Engine::TimeSpans::Zero)
        return true;
    VDEBUG_LOG_ERROR(TimedCategoryLogHeader(*this) +
                     "has a first-time duration that is not positive: it does not reset by itself.");
    return false;
}

void RelativeTimedQuestCategoryDefinition::RestartTimer()
{
    const Engine::Ptr<Timer::ITimerManager> service = TimerManager();
    if (service == nullptr || !CheckTimerSettings())
        return;
    // The service is asked before ReplaceTimer runs, since that creates the timer; asked
    // afterwards, it would know the timer and the override would never apply.
    ReplaceTimer(GetDuration(!service->IsTimerDefined(ExpirationTimerID())));
}

void RelativeTimedQuestCategoryDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATimedQuestCategoryDefinition::ReadFields(fields, context);
    context.ReadObject(fields, "_FirstTimeDurationOverride", [this, &context](const Engine::Json& toggleable) {
        m_FirstTimeDurationOverride.ReadFields(toggleable, context);
    });
}

void RelativeTimedQuestCategoryDefinition::DescribeJson(
    Serialization::JsonDescription<RelativeTimedQuestCategoryDefinition>& json)
{
    json.Base<ATimedQuestCategoryDefinition>();
    json.Member("first_duration", &RelativeTimedQuestCategoryDefinition::m_FirstTimeDurationOverride);
}

} // namespace Vesk::QuestSystem
