#pragma once

#include <string>
#include <vector>

#include "data/saving/dirty/AJsonSaveObjectDirty.h"
#include "data/serialization/JsonDescriptionFwd.h"
#include "data/time/UDateTime.h"
#include "data/time/UTimeSpan.h"

namespace Vesk::Timer
{

/// One saved timer.
struct TimerRecord
{
    std::string ID;
    /// When it ends (running) or ended (expired), on the local clock.
    DataStructures::UDateTime EndTime;
    /// The text its creator gave it.
    std::string Param;
    /// What was left when it was paused (zero otherwise).
    DataStructures::UTimeSpan RemainingTime;

    static void DescribeJson(Serialization::JsonDescription<TimerRecord>& json);
};

/// The timer manager's save object: its running, paused and expired timers, each ID in at most one list.
class TimerSaveData final : public Saving::Dirty::AJsonSaveObjectDirty
{
public:
    std::vector<TimerRecord> RunningTimers;
    std::vector<TimerRecord> PausedTimers;
    std::vector<TimerRecord> ExpiredTimers;

    /// No timers.
    void WriteDefaults() override;

    static void DescribeJson(Serialization::JsonDescription<TimerSaveData>& json);
};

} // namespace Vesk::Timer
