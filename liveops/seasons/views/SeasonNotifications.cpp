/*
 * Works out when a season reminder should fire. The preset is the entry point: it asks its
 * optional condition first, then its scheduler, and turns the scheduler's local time into a
 * ScheduleSetup. The schedulers look the season or module up in the SeasonalityManager at each
 * request, so a new request picks up changed seasons. A false from the scheduler becomes an empty
 * optional, meaning no reminder.
 */
#include "liveops/seasons/views/SeasonNotifications.h"

#include <exception>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "liveops/seasons/SeasonalityManager.h"
#include "progression/timers/TimerUtils.h"

namespace Vesk::Seasonality::Views
{

using Core::LogHeader;
using Core::GlobalManager::AGame;

// The base has no fields of its own; the casts only silence the unused parameters.
void ASeasonNotificationScheduler::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    static_cast<void>(fields);
    static_cast<void>(context);
}

bool EndOfSeasonNotificationScheduler::SeasonFilter(const SeasonInstance& season) const
{
    return !m_SeasonFilter || m_SeasonFilter->Filter(season);
}

bool EndOfSeasonNotificationScheduler::GetNextNotificationTime(Engine::DateTime& localTime)
{
    Engine::Ptr<SeasonalityManager> manager;
    Engine::Ptr<SeasonInstance> season;
    if (!AGame::TryGetService(manager) || !manager->TryGetSeason(
                                              [this](const SeasonInstance& candidate) {
                                                  return candidate.CurrentState() == SeasonState::InProgress &&
                                                         SeasonFilter(candidate);
                                              },
                                              season))
        return false;
    // With an end at midnight on the 12th and a lead of 2 days, the reminder is due at midnight on
    // the 10th. Asked on the 11th the method returns false; a due time equal to now is still
    // accepted.
    const Engine::DateTime due = season->EndDate().ToLocalTime() - m_TimeBeforeEndOfSeason.Value();
    if (due < Timer::TimerUtils::Now())
        return false;
    // Written only on success, so the caller's value is untouched when the method returns false.
    localTime = due;
    return true;
}

void EndOfSeasonNotificationScheduler::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadPolymorphic(fields, "_SeasonFilter", m_SeasonFilter);
    context.ReadObject(fields, "_TimeBeforeEndOfSeason", [this, &context](const Engine::Json& span) {
        m_TimeBeforeEndOfSeason.ReadFields(span, context);
    });
}

bool TimedSeasonModuleNotificationScheduler::GetNextNotificationTime(Engine::DateTime& localTime)
{
    Engine::Ptr<SeasonalityManager> manager;
    Engine::Ptr<TimedSeasonModule> module;
    if (!m_TimedSeasonModuleId || !AGame::TryGetService(manager) ||
        !manager->TryGetActiveUniqueModule<TimedSeasonModule>(m_TimedSeasonModuleId.get(), module))
        return false;
    // The time frame is resolved against the parent season, so a module without one has no start
    // to offer.
    const auto season = module->ParentSeason();
    if (!season)
        return false;
    Engine::DateTime start;
    Engine::DateTime end;
    module->ResolveTimeFrame(*season, start, end);
    localTime = start.ToLocalTime();
    return true;
}

void TimedSeasonModuleNotificationScheduler::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_TimedSeasonModuleId", m_TimedSeasonModuleId);
}

// The base runs first for its work on customData; its return value is dropped, because the
// schedule comes from the scheduler below.
std::optional<Notifications::ScheduleSetup> SeasonalityNotificationPreset::OnRescheduleRequest(CustomData& customData)
{
    LocalNotificationPreset::OnRescheduleRequest(customData);
    if (m_ScheduleCondition)
    {
        bool allowed = true;
        try
        {
            // If Evaluate throws, the assignment does not happen and allowed keeps its true. Only
            // exceptions derived from std::exception are caught; others leave the method.
            allowed = m_ScheduleCondition->Evaluate();
        }
        catch (const std::exception& exception)
        {
            VDEBUG_LOG_ERROR(LogHeader::For<SeasonalityNotificationPreset>() +
                             "The schedule condition failed, the reminder is scheduled: " + exception.what());
        }
        if (!allowed)
            return std::nullopt;
    }
    Engine::DateTime localTime;
    // A preset without a scheduler has no time to give and ends in the empty optional, like one
    // whose scheduler finds nothing.
    if (m_SeasonNotificationScheduler && m_SeasonNotificationScheduler->GetNextNotificationTime(localTime))
        return Notifications::ScheduleSetup(localTime);
    return std::nullopt;
}

void SeasonalityNotificationPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    LocalNotificationPreset::ReadFields(fields, context);
    context.ReadPolymorphic(fields, "_SeasonNotificationScheduler", m_SeasonNotificationScheduler);
    context.ReadPolymorphic(fields, "_ScheduleCondition", m_ScheduleCondition);
}

} // namespace Vesk::Seasonality::Views
