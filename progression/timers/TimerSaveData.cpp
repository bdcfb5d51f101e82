#include "progression/timers/TimerSaveData.h"

#include "data/serialization/JsonSerializer.h"

namespace Vesk::Timer
{

void TimerRecord::DescribeJson(Serialization::JsonDescription<TimerRecord>& json)
{
    json.Member("ID", &TimerRecord::ID);
    json.Member("EndTime", &TimerRecord::EndTime);
    json.Member("Param", &TimerRecord::Param);
    json.Member("RemainingTime", &TimerRecord::RemainingTime);
}

void TimerSaveData::WriteDefaults()
{
    RunningTimers.clear();
    PausedTimers.clear();
    ExpiredTimers.clear();
}

void TimerSaveData::DescribeJson(Serialization::JsonDescription<TimerSaveData>& json)
{
    // Replace: a populated list must not keep entries of the defaults or of an earlier load.
    json.Member("RunningTimers", &TimerSaveData::RunningTimers).Replace();
    json.Member("PausedTimers", &TimerSaveData::PausedTimers).Replace();
    json.Member("ExpiredTimers", &TimerSaveData::ExpiredTimers).Replace();
}

} // namespace Vesk::Timer
