#pragma once

namespace Vesk::Debugging::Cheats
{

/// Limits a number cheat to a range.
struct NumberRangeAttribute
{
    NumberRangeAttribute(double min, double max) : Min(min), Max(max) {}
    double Min;
    double Max;
};

/// The step of a number cheat's buttons.
struct IncrementAttribute
{
    explicit IncrementAttribute(double increment) : Increment(increment) {}
    double Increment;
};

/// Orders cheats in the panel.
struct SortAttribute
{
    explicit SortAttribute(int sortPriority) : SortPriority(sortPriority) {}
    int SortPriority;
};

} // namespace Vesk::Debugging::Cheats
