#pragma once

#include <cstdint>

namespace Cogfront::Entities::Analytics::Scripts::RetentionCounterHandler
{

/// The preference that counts the days the player came back on.
inline constexpr const char* RETENTION_COUNTER_KEY = "RetentionCounter";
/// The preference holding the player's first load, the decimal text of a Unix time in seconds.
inline constexpr const char* REGISTRATION_DATE_KEY = "RegistrationDate";

/// The retention days counted so far.
int32_t RetentionCounter();
/// Records the registration instant at the first load; then, while fewer days were counted than have passed since
/// it, counts one more and triggers `EventRetentionCounterChanged` (at most one a call). An unreadable registration
/// date is reported and left as it is, and nothing is counted.
void RecalculateRetentionOnSessionStart();

} // namespace Cogfront::Entities::Analytics::Scripts::RetentionCounterHandler
