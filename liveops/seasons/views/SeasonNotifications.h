#pragma once

#include <optional>

#include "data/time/UTimeSpan.h"
#include "integrations/api/LocalNotificationPreset.h"
#include "liveops/seasons/SeasonInstance.h"
#include "liveops/seasons/views/SeasonFilters.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/object/Object.h"
#include "platform/time/DateTime.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::Seasonality::Views
{

/// When a season reminder is due, in local time.
class ASeasonNotificationScheduler : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// False when nothing is due.
    virtual bool GetNextNotificationTime(Engine::DateTime& localTime) = 0;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// "_TimeBeforeEndOfSeason" (2 days by default) before the end of the first running season passing the filter;
/// nothing when that lies in the past.
class EndOfSeasonNotificationScheduler : public ASeasonNotificationScheduler
{
public:
    void SetSeasonFilter(Engine::Ptr<ISeasonFilter> filter) { m_SeasonFilter = std::move(filter); }
    void SetTimeBeforeEndOfSeason(Engine::TimeSpan lead) { m_TimeBeforeEndOfSeason = lead; }
    bool GetNextNotificationTime(Engine::DateTime& localTime) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    virtual bool SeasonFilter(const SeasonInstance& season) const;

private:
    Engine::Ptr<ISeasonFilter> m_SeasonFilter;
    DataStructures::UTimeSpan m_TimeBeforeEndOfSeason{Engine::TimeSpan(2 * Engine::TimeSpans::TICKS_PER_DAY)};
};

/// The window start of the active timed module of "_TimedSeasonModuleId" in an active season.
class TimedSeasonModuleNotificationScheduler final : public ASeasonNotificationScheduler
{
public:
    void SetTimedSeasonModuleId(Engine::Ptr<SeasonModuleID> id) { m_TimedSeasonModuleId = std::move(id); }
    bool GetNextNotificationTime(Engine::DateTime& localTime) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<SeasonModuleID> m_TimedSeasonModuleId;
};

/// A season reminder: its scheduler's time, when the optional condition allows (a condition that fails counts as
/// met, logged).
class SeasonalityNotificationPreset final : public Notifications::LocalNotificationPreset
{
public:
    void SetSeasonNotificationScheduler(Engine::Ptr<ASeasonNotificationScheduler> scheduler)
    {
        m_SeasonNotificationScheduler = std::move(scheduler);
    }
    void SetScheduleCondition(Engine::Ptr<Conditions::ICondition> condition)
    {
        m_ScheduleCondition = std::move(condition);
    }

    std::optional<Notifications::ScheduleSetup> OnRescheduleRequest(CustomData& customData) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<ASeasonNotificationScheduler> m_SeasonNotificationScheduler;
    Engine::Ptr<Conditions::ICondition> m_ScheduleCondition;
};

} // namespace Vesk::Seasonality::Views
