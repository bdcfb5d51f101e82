#pragma once

#include "data/time/UDateTime.h"
#include "platform/json/JsonFwd.h"
#include "platform/time/DateTime.h"

namespace Vesk::NewsSystem
{

/// What a news item's countdown shows.
enum class NewsTimeInfoType : int
{
    None = 0,
    StartsIn = 1,
    EndsIn = 2,
    Ended = 3,
};

/// A news item's countdown (limited duration) and the interval it is shown in; dates are read in UTC.
class NewsTimeConfig
{
public:
    bool HasLimitedDuration() const { return _HasLimitedDuration; }
    bool HasDisplayInterval() const { return _HasDisplayInterval; }
    Engine::DateTime StartTime() const;
    Engine::DateTime EndTime() const;
    Engine::DateTime ShowIntervalStart() const;
    Engine::DateTime ShowIntervalEnd() const;

    /// A copy with the limited duration set and switched on; the display interval kept.
    NewsTimeConfig WithLimitedDuration(DataStructures::UDateTime start, DataStructures::UDateTime end) const;
    /// A copy with the display interval set and switched on; the limited duration kept.
    NewsTimeConfig WithDisplayInverval(DataStructures::UDateTime start, DataStructures::UDateTime end) const;

    /// "hasLimitedDuration", "startTime", "endTime", "hasDisplayInterval", "displayIntervalStart",
    /// "displayIntervalEnd"; absent ones keep their values.
    void ReadJson(const Engine::Json& json);
    void WriteJson(Engine::Json& json) const;

private:
    bool _HasLimitedDuration = false;
    DataStructures::UDateTime _StartTime;
    DataStructures::UDateTime _EndTime;
    bool _HasDisplayInterval = false;
    DataStructures::UDateTime _DisplayIntervalStart;
    DataStructures::UDateTime _DisplayIntervalEnd;
};

} // namespace Vesk::NewsSystem
