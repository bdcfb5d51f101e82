#pragma once

#include <cstdint>

namespace Cogfront::Entities::Analytics::Scripts::SessionsCounterHandler
{

/// The preference that counts the application's sessions.
inline constexpr const char* SESSIONS_COUNTER_KEY = "SessionsCounter";

/// The sessions counted so far (0 before the first).
int32_t SessionsCounter();
/// Counts one more session and triggers `EventSessionCounterChanged` with it when the global aggregator exists.
void IncrementSessionsCounter();

} // namespace Cogfront::Entities::Analytics::Scripts::SessionsCounterHandler
