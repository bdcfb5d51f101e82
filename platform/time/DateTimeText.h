#pragma once

// Invariant text forms of date-times: the round-trip pattern, the ISO form of JSON documents and the general
// pattern, and the ISO parser that keeps the kind.

#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

namespace Engine::DateTimeText
{

/// The round-trip pattern "o": yyyy-MM-ddTHH:mm:ss.fffffff (always seven fraction digits) and the kind's designator:
/// "Z" for UTC, the local offset (+hh:mm or -hh:mm) for local time, nothing for unspecified.
std::string ToRoundTripString(DateTime value);

/// The ISO form JSON documents use: yyyy-MM-ddTHH:mm:ss, then "." and one to seven fraction digits with trailing
/// zeros dropped (nothing for a whole second), then the kind's designator as ToRoundTripString writes it.
std::string ToIsoString(DateTime value);

/// The invariant general pattern "MM/dd/yyyy HH:mm:ss".
std::string ToGeneralString(DateTime value);

/// Parses yyyy-MM-dd, optionally followed by 'T' (or a space) and HH:mm[:ss[.f]] (one to seven fraction digits) and
/// a designator, white space around allowed. "Z" gives a UTC value; an offset (+hh:mm, -hh:mm, +hhmm, +hh, at most 14
/// hours) gives the local time of that instant with kind local; no designator gives kind unspecified. False (result
/// the minimum date-time) for anything else, a day that does not exist or an instant outside the range.
bool TryParseIso(std::string_view text, DateTime& result);

/// Parses the invariant culture's general pattern as ToGeneralString writes it: M/d/yyyy (one- or two-digit month and
/// day, four-digit year), optionally followed by a space and H:mm[:ss[.f]] (one- or two-digit hour, 24-hour clock, one
/// to seven fraction digits), white space around allowed; the kind is unspecified. Any other text is tried as
/// TryParseIso. False (result the minimum date-time) when neither form matches or the day does not exist.
bool TryParseGeneral(std::string_view text, DateTime& result);

} // namespace Engine::DateTimeText
