#pragma once

// Date arithmetic of seasons that stays inside the calendar: authored spans may reach past its ends.

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace Vesk::Seasonality::SeasonTime
{

/// date + span, held to the earliest and latest date-time; the kind of `date`.
Engine::DateTime AddClamped(Engine::DateTime date, Engine::TimeSpan span);

} // namespace Vesk::Seasonality::SeasonTime
