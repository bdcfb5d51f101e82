/*
 * Adds a span to a date in ticks, staying inside the calendar.
 */
#include "liveops/seasons/SeasonTime.h"

namespace Vesk::Seasonality::SeasonTime
{

Engine::DateTime AddClamped(Engine::DateTime date, Engine::TimeSpan span)
{
    const int64_t ticks = date.Ticks();
    const int64_t delta = span.count();
    int64_t sum = 0;
    // After an overflow `sum` is unusable, so the sign of `delta` picks the end.
    if (__builtin_add_overflow(ticks, delta, &sum) || sum > Engine::DateTime::MAX_TICKS)
        sum = delta < 0 ? 0 : Engine::DateTime::MAX_TICKS;
    if (sum < 0)
        sum = 0;
    return Engine::DateTime(sum, date.Kind());
}

} // namespace Vesk::Seasonality::SeasonTime
