#pragma once

// The game's own events that its analytics manager reports.

#include <cstdint>

#include "core/events/IEvent.h"

namespace Cogfront::Entities::Analytics::Scripts
{

/// The application started for the first time.
struct EventFirstAppOpen final : public Vesk::Core::Events::IEvent
{
};

/// Loading finished; `LoadingTime` in milliseconds.
struct EventLoadCompleted final : public Vesk::Core::Events::IEvent
{
    explicit EventLoadCompleted(int32_t loadingTime = 0) : LoadingTime(loadingTime) {}
    int32_t LoadingTime = 0;
};

/// The session counter moved on.
struct EventSessionCounterChanged final : public Vesk::Core::Events::IEvent
{
    explicit EventSessionCounterChanged(int32_t currentSessionNumber = 0) : CurrentSessionNumber(currentSessionNumber)
    {
    }
    int32_t CurrentSessionNumber = 0;
};

/// The retention counter moved on.
struct EventRetentionCounterChanged final : public Vesk::Core::Events::IEvent
{
    explicit EventRetentionCounterChanged(int32_t currentRetention = 0) : CurrentRetention(currentRetention) {}
    int32_t CurrentRetention = 0;
};

/// The player interacted with the daily rewards.
struct EventDailyRewardsInteraction final : public Vesk::Core::Events::IEvent
{
};

} // namespace Cogfront::Entities::Analytics::Scripts
