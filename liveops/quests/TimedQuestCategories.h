#pragma once

#include "data/serialization/JsonDescriptionFwd.h"
#include "data/time/UDateTime.h"
#include "data/time/UTimeSpan.h"
#include "liveops/quests/AQuestCategoryDefinition.h"
#include "platform/object/Object.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"
#include "progression/timers/ITimerManager.h"
#include "progression/timers/TimerHandler.h"
#include "progression/timers/TimerState.h"
#include "utils/fields/ToggleableField.h"

namespace Vesk::QuestSystem
{

/// A category that resets itself whenever its expiration timer (a named timer of the timer service, on the local
/// clock) expires, then starts the timer again. The timer lives in the timer service's save, so a timer that expired
/// while the game was closed causes one reset at the next initialisation, however many periods passed.
class ATimedQuestCategoryDefinition : public AQuestCategoryDefinition
{
public:
    ATimedQuestCategoryDefinition();
    ~ATimedQuestCategoryDefinition() override;

    /// Period length (periodic) or time between resets (relative); default 1 day.
    Engine::TimeSpan Duration() const { return m_Duration.Value(); }
    void SetDuration(Engine::TimeSpan duration) { m_Duration = duration; }
    const Engine::Ptr<Timer::TimerHandler>& ExpirationTimer() const { return m_ExpirationTimer; }
    void SetExpirationTimer(Engine::Ptr<Timer::TimerHandler> handler);
    /// When off, an initialisation that finds no current quest resets the category.
    bool AllowNoQuests() const { return m_AllowNoQuests; }
    void SetAllowNoQuests(bool allow) { m_AllowNoQuests = allow; }

    /// The category reset, then the timer restarted (when the category runs one).
    void ResetQuests() override;
    /// Stops following the expiration timer, then the base's Destroy.
    void Destroy() override;

    /// Reads the base's fields, "_Duration", "_ExpirationTimer" and "_AllowNoQuests"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    /// The base's form, then "duration".
    static void DescribeJson(Serialization::JsonDescription<ATimedQuestCategoryDefinition>& json);

protected:
    /// The base initialisation; then, with a valid timer id and settings, a reset when the timer does not run (or
    /// no current quest is left and AllowNoQuests is off), and from then on one reset per expiry.
    void InitializeInternal() override;
    /// The base hook, then the expiration timer handler is disposed.
    void PlayModeStarted() override;

    /// Ends the current expiration timer and starts the next one.
    virtual void RestartTimer() = 0;
    /// Whether the settings allow automatic resets: a positive Duration (a timer of none would expire at once, and
    /// the cycle arithmetic divides by it). Logs what is wrong; an override calls the base.
    virtual bool CheckTimerSettings();

    /// The timer service found at initialisation, or none.
    Engine::Ptr<Timer::ITimerManager> TimerManager() const { return _timerManager.lock(); }
    /// The expiration timer's id, or empty without a handler.
    std::string ExpirationTimerID() const;
    /// Expires the running timer at once, then creates it anew for `duration`. The expiry this causes is not taken
    /// for a timer's own expiry, so one restart makes one reset.
    void ReplaceTimer(Engine::TimeSpan duration);

private:
    void OnExpirationTimerStateChanged(Timer::TimerState state);
    void StopFollowingTimer();
    Engine::Signal<Timer::TimerState>::Callback ExpiryListener()
    {
        return Engine::Signal<Timer::TimerState>::Callback::Bind(
            this, &ATimedQuestCategoryDefinition::OnExpirationTimerStateChanged);
    }

    DataStructures::UTimeSpan m_Duration{1, 0, 0, 0};
    Engine::Ptr<Timer::TimerHandler> m_ExpirationTimer;
    bool m_AllowNoQuests = false;

    Engine::Weak<Timer::ITimerManager> _timerManager;
    bool _followingTimer = false;
    bool _replacingTimer = false;
};

/// Resets at fixed cycle boundaries counted from CyclesStartDate on the local clock (every midnight, every Monday...).
/// JSON type "qcat_periodic"; also the placeholder of unknown saved category ids.
class PeriodicTimedQuestCategoryDefinition : public ATimedQuestCategoryDefinition
{
public:
    /// Start of cycle 0; default 1 January 1970, 00:00.
    Engine::DateTime CyclesStartDate() const { return m_CyclesStartDate.Value(); }
    void SetCyclesStartDate(Engine::DateTime start) { m_CyclesStartDate = start; }

    /// Reads the base's fields and "_CyclesStartDate".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    /// The base's form, then "start_date".
    static void DescribeJson(Serialization::JsonDescription<PeriodicTimedQuestCategoryDefinition>& json);

protected:
    /// The timer runs to the first cycle boundary after now (the start date itself in the period before it).
    void RestartTimer() override;

private:
    DataStructures::UDateTime m_CyclesStartDate{Engine::DateTime(1970, 1, 1)};
};

/// Resets a fixed time after its previous reset; the very first timer may have a duration of its own.
/// JSON type "qcat_relative".
class RelativeTimedQuestCategoryDefinition : public ATimedQuestCategoryDefinition
{
public:
    RelativeTimedQuestCategoryDefinition();

    /// The duration of the very first timer, when switched on (default 1 day, off).
    const Utils::ToggleableField<DataStructures::UTimeSpan>& FirstTimeDurationOverride() const
    {
        return m_FirstTimeDurationOverride;
    }
    void SetFirstTimeDurationOverride(Engine::TimeSpan duration, bool isToggled)
    {
        m_FirstTimeDurationOverride.SetField(duration);
        m_FirstTimeDurationOverride.SetIsToggled(isToggled);
    }
    /// The override's value for the first timer when switched on, else Duration.
    Engine::TimeSpan GetDuration(bool isFirstTime) const;

    /// Reads the base's fields and "_FirstTimeDurationOverride".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    /// The base's form, then "first_duration".
    static void DescribeJson(Serialization::JsonDescription<RelativeTimedQuestCategoryDefinition>& json);

protected:
    /// The first timer (none known to the timer service, running or expired) may take the override.
    void RestartTimer() override;
    /// The base's check, then a switched-on override must be positive too.
    bool CheckTimerSettings() override;

private:
    Utils::ToggleableField<DataStructures::UTimeSpan> m_FirstTimeDurationOverride;
};

} // namespace Vesk::QuestSystem
