/*
 * Decides, each time a preset is asked to reschedule, whether its notification should be scheduled
 * and when. Both presets let their base handle the custom data first and return either a schedule
 * or nothing, which means no notification this time. One returns an authored schedule guarded by
 * an optional condition, the other derives the delay from the remaining time of running timers.
 */
#include "integrations/notifications/NotificationPresets.h"

#include <algorithm>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "progression/timers/ITimerManager.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::Notifications
{

namespace
{

void ReadNotificationTimeSpan(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
                              DataStructures::UTimeSpan& out)
{
    context.ReadObject(fields, key, [&out, &context](const Engine::Json& object) { out.ReadFields(object, context); });
}

} // namespace

std::optional<ScheduleSetup> LocalAutoNotificationPreset::OnRescheduleRequest(CustomData& customData)
{
    LocalNotificationPreset::OnRescheduleRequest(customData);
    if (m_ScheduleCondition != nullptr)
    {
        try
        {
            if (!m_ScheduleCondition->Evaluate())
                return std::nullopt;
        }
        catch (...)
        {
            // A condition that throws is logged and does not block the notification: control falls
            // through to the authored schedule, as if there were no condition.
            Debug::LogException(std::current_exception(), this);
        }
    }
    return m_ScheduleSetup;
}

void LocalAutoNotificationPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    LocalNotificationPreset::ReadFields(fields, context);
    context.ReadObject(fields, "_ScheduleSetup",
                       [this, &context](const Engine::Json& object) { m_ScheduleSetup.ReadFields(object, context); });
    context.ReadPolymorphic(fields, "_ScheduleCondition", m_ScheduleCondition);
}

void TimerSyncedNotificationPreset::AddTimerID(const std::string& id)
{
    // Keeps an id from entering twice and appends new ones at the end; the order counts, because
    // First and Last select by position in this list.
    if (std::find(m_TimerIDs.begin(), m_TimerIDs.end(), id) == m_TimerIDs.end())
        m_TimerIDs.push_back(id);
}

void TimerSyncedNotificationPreset::RemoveTimerID(const std::string& id)
{
    // Removes every copy of the id and keeps the order of the rest; an unknown id changes nothing.
    m_TimerIDs.erase(std::remove(m_TimerIDs.begin(), m_TimerIDs.end(), id), m_TimerIDs.end());
}

void TimerSyncedNotificationPreset::AddTimerIDs(const std::vector<std::string>& ids)
{
    for (const auto& id : ids)
        AddTimerID(id);
}

void TimerSyncedNotificationPreset::RemoveTimerIDs(const std::vector<std::string>& ids)
{
    for (const auto& id : ids)
        RemoveTimerID(id);
}

std::optional<ScheduleSetup> TimerSyncedNotificationPreset::OnRescheduleRequest(CustomData& customData)
{
    LocalNotificationPreset::OnRescheduleRequest(customData);
    const auto timers = Core::GlobalManager::AGame::Service<Timer::ITimerManager>();
    if (timers == nullptr)
        return std::nullopt;
    std::vector<Engine::TimeSpan> taken;
    for (const auto& id : m_TimerIDs)
    {
        Engine::TimeSpan remaining{0};
        // The threshold is inclusive: with 60 seconds, a timer with exactly 60 left is taken and
        // one with 59 is not.
        if (timers->IsTimerRunning(id) && timers->GetRemainingTimeSpan(id, remaining) &&
            remaining >= m_MinRemainingTimeThreshold.Value())
            taken.push_back(remaining);
    }
    if (taken.empty())
        return std::nullopt;
    Engine::TimeSpan selected{0};
    // With remaining times of 300, 120 and 200 seconds in list order, Earliest gives 120, Latest
    // 300, First 300 and Last 200. The list is not empty here, which front, back and the
    // dereferenced iterators rely on.
    switch (m_TimeSelection)
    {
    case TimeSelectionType::Earliest:
        selected = *std::min_element(taken.begin(), taken.end());
        break;
    case TimeSelectionType::Latest:
        selected = *std::max_element(taken.begin(), taken.end());
        break;
    case TimeSelectionType::First:
        selected = taken.front();
        break;
    case TimeSelectionType::Last:
        selected = taken.back();
        break;
    default:
        throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.", "type");
    }
    // Raises a short delay and never lowers one: with a minimum of 180 seconds, 120 becomes 180
    // and 300 stays. It runs after the selection, so it does not affect which timer is chosen.
    if (m_ClampMinTime && selected < m_ClampMinTimeSpan.Value())
        selected = m_ClampMinTimeSpan.Value();
    return ScheduleSetup(selected);
}

void TimerSyncedNotificationPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    LocalNotificationPreset::ReadFields(fields, context);
    ReadNotificationTimeSpan(fields, "_MinRemainingTimeThreshold", context, m_MinRemainingTimeThreshold);
    context.Read(fields, "_ClampMinTime", m_ClampMinTime);
    ReadNotificationTimeSpan(fields, "_ClampMinTimeSpan", context, m_ClampMinTimeSpan);
    context.Read(fields, "_TimeSelection", m_TimeSelection);
    context.Read(fields, "_TimerIDs", m_TimerIDs);
}

} // namespace Vesk::Notifications
