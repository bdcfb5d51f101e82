#pragma once

// UTC normalisation and interval tests of date-times, as news, offers and seasons use them.

#include "data/time/UDateTime.h"
#include "platform/time/DateTime.h"

namespace Vesk::DataStructures::DateTimeExtensions
{

/// An unspecified value gets kind UTC with its ticks unchanged; a UTC or local value is converted to universal time.
Engine::DateTime ConvertToUtc(Engine::DateTime value);
/// ConvertToUtc of the wrapped value, as a new UDateTime.
UDateTime ConvertToUtc(const UDateTime& value);
/// The same ticks with the given kind.
Engine::DateTime WithKind(Engine::DateTime value, Engine::DateTimeKind kind);
/// start <= t <= end by ticks; when start is later than end, logs "Start time is after end time!" and answers false.
bool IsInInterval(Engine::DateTime t, Engine::DateTime start, Engine::DateTime end);
/// Midnight of the same day, same kind.
Engine::DateTime OnMidnight(Engine::DateTime value);

} // namespace Vesk::DataStructures::DateTimeExtensions
