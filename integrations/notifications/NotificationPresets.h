#pragma once

#include <string>
#include <vector>

#include "integrations/api/LocalNotificationPreset.h"

namespace Vesk::Conditions
{
class ICondition;
} // namespace Vesk::Conditions

namespace Vesk::Notifications
{

/// A notification on its own schedule ("_ScheduleSetup"), while its condition holds (none: always).
class LocalAutoNotificationPreset : public LocalNotificationPreset
{
public:
    const ScheduleSetup& Schedule() const { return m_ScheduleSetup; }
    void SetScheduleSetup(ScheduleSetup setup) { m_ScheduleSetup = std::move(setup); }
    void SetScheduleCondition(Engine::Ptr<Conditions::ICondition> condition)
    {
        m_ScheduleCondition = std::move(condition);
    }
    /// A condition that throws is logged and the notification scheduled.
    std::optional<ScheduleSetup> OnRescheduleRequest(CustomData& customData) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    ScheduleSetup m_ScheduleSetup{60.0};
    Engine::Ptr<Conditions::ICondition> m_ScheduleCondition;
};

/// A notification fired from the remaining time of running timers.
class TimerSyncedNotificationPreset : public LocalNotificationPreset
{
public:
    enum class TimeSelectionType : int32_t
    {
        Earliest = 0,
        Latest = 1,
        First = 2,
        Last = 3,
    };

    void SetMinRemainingTimeThreshold(Engine::TimeSpan threshold) { m_MinRemainingTimeThreshold = threshold; }
    void SetClampMinTime(bool clamp, Engine::TimeSpan span)
    {
        m_ClampMinTime = clamp;
        m_ClampMinTimeSpan = span;
    }
    void SetTimeSelection(TimeSelectionType selection) { m_TimeSelection = selection; }
    const std::vector<std::string>& TimerIDs() const { return m_TimerIDs; }
    void SetTimerIDs(std::vector<std::string> ids) { m_TimerIDs = std::move(ids); }
    void AddTimerID(const std::string& id);
    void RemoveTimerID(const std::string& id);
    void AddTimerIDs(const std::vector<std::string>& ids);
    void RemoveTimerIDs(const std::vector<std::string>& ids);

    /// The selected remaining time of the running timers at or above the threshold; none without one.
    std::optional<ScheduleSetup> OnRescheduleRequest(CustomData& customData) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    DataStructures::UTimeSpan m_MinRemainingTimeThreshold;
    bool m_ClampMinTime = false;
    DataStructures::UTimeSpan m_ClampMinTimeSpan{2, 0, 0};
    TimeSelectionType m_TimeSelection = TimeSelectionType::Earliest;
    std::vector<std::string> m_TimerIDs;
};

} // namespace Vesk::Notifications
