#include "liveops/news/NewsTimeConfig.h"

#include "data/time/DateTimeExtensions.h"

namespace Vesk::NewsSystem
{

using DataStructures::DateTimeExtensions::ConvertToUtc;

Engine::DateTime NewsTimeConfig::StartTime() const { return ConvertToUtc(_StartTime.Value()); }

Engine::DateTime NewsTimeConfig::EndTime() const { return ConvertToUtc(_EndTime.Value()); }

Engine::DateTime NewsTimeConfig::ShowIntervalStart() const { return ConvertToUtc(_DisplayIntervalStart.Value()); }

Engine::DateTime NewsTimeConfig::ShowIntervalEnd() const { return ConvertToUtc(_DisplayIntervalEnd.Value()); }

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

} // namespace Vesk::NewsSystem
