#pragma once

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "data/time/UDateTime.h"
#include "data/time/UTimeSpan.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "progression/timers/TimerUtils.h"

namespace Vesk::Notifications
{

/// When a notification preset is scheduled.
enum class ScheduleModes : int32_t
{
    DoNotSchedule = 0,
    OnGameStart = 1,
    OnSwitchToBackground = 2,
};

/// How a notification's trigger is given.
enum class ScheduleTypes : int32_t
{
    /// Once, after a time span.
    SingleAfterTime = 0,
    /// Once, at a local date and time.
    SingleByDateTime = 1,
};

/// When one notification fires.
struct ScheduleSetup
{
    ScheduleTypes m_Type = ScheduleTypes::SingleAfterTime;
    DataStructures::UTimeSpan m_FirstTriggerAfterTime;
    DataStructures::UDateTime m_FirstTrigger;
    /// The older authored form of m_FirstTriggerAfterTime, moved there once read.
    int32_t m_FirstTriggerInSeconds = 0;

    ScheduleSetup() = default;
    explicit ScheduleSetup(Engine::TimeSpan afterTime) : m_FirstTriggerAfterTime(afterTime) {}
    explicit ScheduleSetup(double afterSeconds) : m_FirstTriggerAfterTime(Engine::TimeSpans::FromSeconds(afterSeconds))
    {
    }
    explicit ScheduleSetup(Engine::DateTime at) : m_Type(ScheduleTypes::SingleByDateTime), m_FirstTrigger(at) {}

    /// "trigger in {0}d, {1}h, {2}m, {3}s"; for a date, counted from the local now.
    std::string PrintSchedule() const
    {
        Engine::TimeSpan span{0};
        if (m_Type == ScheduleTypes::SingleAfterTime)
            span = m_FirstTriggerAfterTime.Value();
        else if (m_Type == ScheduleTypes::SingleByDateTime)
            span = m_FirstTrigger.Value() - Timer::TimerUtils::Now();
        else
            throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.",
                                                      "_Type");
        return fmt::format("trigger in {}d, {}h, {}m, {}s", Engine::TimeSpans::Days(span),
                           Engine::TimeSpans::Hours(span), Engine::TimeSpans::Minutes(span),
                           Engine::TimeSpans::Seconds(span));
    }

    /// Reads "_Type", "_FirstTriggerAfterTime", "_FirstTrigger" and the older "_FirstTriggerInSeconds".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
    {
        context.Read(fields, "_Type", m_Type);
        context.ReadObject(fields, "_FirstTriggerAfterTime", [this, &context](const Engine::Json& object) {
            m_FirstTriggerAfterTime.ReadFields(object, context);
        });
        context.ReadObject(fields, "_FirstTrigger", [this, &context](const Engine::Json& object) {
            m_FirstTrigger.ReadFields(object, context);
        });
        context.Read(fields, "_FirstTriggerInSeconds", m_FirstTriggerInSeconds);
        if (m_FirstTriggerInSeconds != 0)
        {
            m_FirstTriggerAfterTime = Engine::TimeSpans::FromSeconds(m_FirstTriggerInSeconds);
            m_FirstTriggerInSeconds = 0;
        }
    }
};

} // namespace Vesk::Notifications
