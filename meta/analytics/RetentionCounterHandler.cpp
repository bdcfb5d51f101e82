/*
 * Counts retention days in the global preference store, at most one step a call. The first call
 * stores the current Unix time as the registration. Each call compares the whole days between that
 * instant and now with the stored count; if the count lags, it is raised by one and saved, and
 * then the event is triggered.
 */
#include "meta/analytics/RetentionCounterHandler.h"

#include <chrono>
#include <cstdlib>
#include <string>

#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "meta/analytics/AnalyticsEvents.h"
#include "platform/runtime/Clock.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/NumberParse.h"

namespace Cogfront::Entities::Analytics::Scripts::RetentionCounterHandler
{
namespace
{

constexpr int64_t RETENTION_SECONDS_PER_DAY = 86400;

int64_t RetentionNowUnixSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(Engine::Clock::UtcNow().time_since_epoch()).count();
}

// Floor division, so an instant before the registration counts as the day before.
int64_t RetentionFloorDays(int64_t seconds)
{
    int64_t days = seconds / RETENTION_SECONDS_PER_DAY;
    // Integer division rounds toward zero, so a negative time with a remainder needs one day less:
    // -1 s gives 0, then -1, while -86400 s is already exactly -1.
    if (seconds % RETENTION_SECONDS_PER_DAY != 0 && seconds < 0)
        --days;
    return days;
}

} // namespace

int32_t RetentionCounter() { return Engine::PreferenceStore::Global()->GetInt(RETENTION_COUNTER_KEY, 0); }

void RecalculateRetentionOnSessionStart()
{
    const Engine::Ptr<Engine::PreferenceStore> preferences = Engine::PreferenceStore::Global();
    const int64_t now = RetentionNowUnixSeconds();
    // The first load registers the player, so the days count from it and not from 1970.
    if (!preferences->HasKey(REGISTRATION_DATE_KEY))
        preferences->SetString(REGISTRATION_DATE_KEY, Engine::ToInvariantString(now));

    int64_t registration = 0;
    const std::string stored = preferences->GetString(REGISTRATION_DATE_KEY);
    if (!Engine::TryParseLong(stored, registration))
    {
        VDEBUG_LOG_ERROR_FORMAT(
            "[RetentionCounterHandler] \"{0}\" is not a Unix time in seconds: \"{1}\"; retention not "
            "counted",
            REGISTRATION_DATE_KEY, stored);
        return;
    }
    const int64_t elapsedDays = std::llabs(RetentionFloorDays(now - registration));
    // Clamped before the cast, so a very old or odd stored date cannot overflow the 32-bit count.
    const int32_t days = elapsedDays > INT32_MAX ? INT32_MAX : static_cast<int32_t>(elapsedDays);
    const int32_t counted = RetentionCounter();
    const auto& aggregator = Vesk::Core::GlobalManager::AGame::GlobalEventAggregator();
    // With 2 counted and 5 days elapsed, this call stores 3 and a later one 4, so missed days are
    // caught up singly. Without an aggregator nothing is stored either, which leaves the day for a
    // later call to count and announce.
    if (counted >= days || !aggregator)
        return;
    preferences->SetInt(RETENTION_COUNTER_KEY, counted + 1);
    aggregator->Trigger(EventRetentionCounterChanged(counted + 1));
}

} // namespace Cogfront::Entities::Analytics::Scripts::RetentionCounterHandler
