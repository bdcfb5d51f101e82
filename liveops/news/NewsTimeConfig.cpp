/*
 * Holds a news item's two date ranges as they were set and converts a date to UTC only when it is
 * asked for. Each range has its own on/off flag, which the date getters do not consult, so a
 * caller has to test the flag before relying on the dates.
 */
#include "liveops/news/NewsTimeConfig.h"

#include "data/time/DateTimeExtensions.h"
#include "liveops/news/NewsJsonFields.h"
#include "platform/json/Json.h"

namespace Vesk::NewsSystem
{

using DataStructures::DateTimeExtensions::ConvertToUtc;

Engine::DateTime NewsTimeConfig::StartTime() const { return ConvertToUtc(_StartTime.Value()); }

Engine::DateTime NewsTimeConfig::EndTime() const { return ConvertToUtc(_EndTime.Value()); }

Engine::DateTime NewsTimeConfig::ShowIntervalStart() const { return ConvertToUtc(_DisplayIntervalStart.Value()); }

Engine::DateTime NewsTimeConfig::ShowIntervalEnd() const { return ConvertToUtc(_DisplayIntervalEnd.Value()); }

// Works on a copy and leaves this object unchanged: a config with only its display interval on
// yields one with both ranges on.
NewsTimeConfig NewsTimeConfig::WithLimitedDuration(DataStructures::UDateTime start, DataStructures::UDateTime end) const
{
    NewsTimeConfig copy = *this;
    copy._HasLimitedDuration = true;
    copy._StartTime = std::move(start);
    copy._EndTime = std::move(end);
    return copy;
}

NewsTimeConfig NewsTimeConfig::WithDisplayInverval(DataStructures::UDateTime start, DataStructures::UDateTime end) const
{
    NewsTimeConfig copy = *this;
    copy._HasDisplayInterval = true;
    copy._DisplayIntervalStart = std::move(start);
    copy._DisplayIntervalEnd = std::move(end);
    return copy;
}

// Flags and dates are read independently: JSON holding only "startTime" and "endTime" stores both
// dates but leaves _HasLimitedDuration as it was.
void NewsTimeConfig::ReadJson(const Engine::Json& json)
{
    NewsJsonFields::Read(json, "hasLimitedDuration", _HasLimitedDuration, "TimeConfig");
    NewsJsonFields::Read(json, "startTime", _StartTime, "TimeConfig");
    NewsJsonFields::Read(json, "endTime", _EndTime, "TimeConfig");
    NewsJsonFields::Read(json, "hasDisplayInterval", _HasDisplayInterval, "TimeConfig");
    NewsJsonFields::Read(json, "displayIntervalStart", _DisplayIntervalStart, "TimeConfig");
    NewsJsonFields::Read(json, "displayIntervalEnd", _DisplayIntervalEnd, "TimeConfig");
}

void NewsTimeConfig::WriteJson(Engine::Json& json) const
{
    // All six keys are written whatever the flags say, so the dates of a switched-off range are
    // kept in the JSON too.
    json = Engine::Json::object();
    json["hasLimitedDuration"] = _HasLimitedDuration;
    json["startTime"] = _StartTime;
    json["endTime"] = _EndTime;
    json["hasDisplayInterval"] = _HasDisplayInterval;
    json["displayIntervalStart"] = _DisplayIntervalStart;
    json["displayIntervalEnd"] = _DisplayIntervalEnd;
}

} // namespace Vesk::NewsSystem
