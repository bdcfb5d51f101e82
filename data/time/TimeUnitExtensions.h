#pragma once

// Per-unit reading and writing of time spans, as the editor's span fields split a span into unit fields. Every
// operation given a unit outside None..Days throws ArgumentOutOfRangeException naming "timeUnit". Components below a
// millisecond are lost wherever a span is rebuilt from components.

#include <string>

#include "data/time/TimeUnit.h"
#include "platform/time/TimeSpan.h"

namespace Vesk::DataStructures::TimeUnitExtensions
{

/// "" for None, "ms", "s", "m", "h" and "D".
std::string ToShortString(TimeUnit timeUnit);

/// The unit's component of the span (0 for None).
double GetUnitValue(Engine::TimeSpan span, TimeUnit timeUnit);
/// The span with the unit's component set to value (the span itself for None).
Engine::TimeSpan WithUnitValue(Engine::TimeSpan span, TimeUnit timeUnit, double value);
/// The span in the unit with the larger components dropped (0 for None; TotalDays for Days).
double GetLowestUnitValue(Engine::TimeSpan span, TimeUnit timeUnit);
/// Keeps the components above the unit and replaces the rest by value.
Engine::TimeSpan WithLowestUnitValue(Engine::TimeSpan span, TimeUnit timeUnit, double value);
/// The whole-unit total with the smaller components dropped (0 for None; TotalMilliseconds for Milliseconds).
double GetHighestUnitValue(Engine::TimeSpan span, TimeUnit timeUnit);
/// Keeps the components below the unit and replaces the rest by value.
Engine::TimeSpan WithHighestUnitValue(Engine::TimeSpan span, TimeUnit timeUnit, double value);
/// The span as a total in the unit; None throws too.
double GetSingleUnitValue(Engine::TimeSpan span, TimeUnit timeUnit);
/// A new span of value units (span ignored); zero for None.
Engine::TimeSpan FromSingleUnitValue(Engine::TimeSpan span, TimeUnit timeUnit, double value);
/// Drops everything below the unit (the span itself for None and Milliseconds).
Engine::TimeSpan SnapToUnit(Engine::TimeSpan span, TimeUnit timeUnit);

} // namespace Vesk::DataStructures::TimeUnitExtensions
