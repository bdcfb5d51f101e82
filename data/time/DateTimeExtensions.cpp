/*
 * Normalises date-times to UTC, changes their kind or day time, and tests them against closed
 * intervals, keeping no state between calls.
 */
#include "data/time/DateTimeExtensions.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"

namespace Vesk::DataStructures::DateTimeExtensions
{

Engine::DateTime ConvertToUtc(Engine::DateTime value)
{
    // An unspecified value is taken to be UTC already: shifting it would treat it as local time.
    if (value.Kind() == Engine::DateTimeKind::Unspecified)
        return Engine::DateTime::SpecifyKind(value, Engine::DateTimeKind::Utc);
    return value.ToUniversalTime();
}

// Value() selects the DateTime overload; passing the UDateTime itself would call this function
// again without end.
UDateTime ConvertToUtc(const UDateTime& value) { return UDateTime(ConvertToUtc(value.Value())); }

Engine::DateTime WithKind(Engine::DateTime value, Engine::DateTimeKind kind)
{
    return Engine::DateTime::SpecifyKind(value, kind);
}

bool IsInInterval(Engine::DateTime t, Engine::DateTime start, Engine::DateTime end)
{
    // Reversed bounds could match no t anyway; this branch adds the log entry.
    if (start > end)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Make("DateTimeExtensions") + "Start time is after end time!");
        return false;
    }
    // Both ends count, so equal bounds accept exactly that one instant.
    return start <= t && t <= end;
}

Engine::DateTime OnMidnight(Engine::DateTime value) { return value.Date(); }

} // namespace Vesk::DataStructures::DateTimeExtensions
