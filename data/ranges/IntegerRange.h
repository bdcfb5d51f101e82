#pragma once

#include <cstdint>
#include <vector>

#include "platform/json/JsonFwd.h"

namespace Vesk::DataStructures
{

/// A span of whole numbers between a lower and an upper limit; every result is a float, as for `FloatRange`.
/// Nothing requires the lower limit to be the smaller; no operation changes the range.
class IntegerRange
{
public:
    /// (0, 0).
    constexpr IntegerRange() = default;
    /// (lowerLimit, upperLimit).
    constexpr IntegerRange(int32_t lowerLimit, int32_t upperLimit) : m_LowerLimit(lowerLimit), m_UpperLimit(upperLimit)
    {
    }

    /// The lower limit (JSON "ll").
    constexpr int32_t LowerLimit() const { return m_LowerLimit; }
    /// The upper limit (JSON "up").
    constexpr int32_t UpperLimit() const { return m_UpperLimit; }

    /// c × (upper − lower) + lower, with c = t clamped to [0, 1].
    float LinearEvaluateFor(float t) const;
    /// (val − lower) ÷ (upper − lower), the span taken as a whole number first, clamped to [0, 1].
    float GetRangeRatio(float val) const;
    /// A uniform random whole number from lower included to upper excluded (lower when both are equal), as a float.
    float RandomValueWithinRange() const;
    /// (lower + upper) ÷ 2 in whole numbers, truncated toward zero, as a float.
    float GetMidPoint() const;
    /// lower when the value is below lower; else upper when it is above upper; else the value.
    float ClampValueToRange(float valueToClamp) const;
    /// middleVal, then middleVal + 1 .. middleVal + upper, then max(0, middleVal − 1) .. max(0, middleVal − lower):
    /// the limits count steps above and below a middle value.
    std::vector<int32_t> GetIntegerVariationRange(int32_t middleVal) const;

    /// Both limits equal.
    friend constexpr bool operator==(const IntegerRange& a, const IntegerRange& b) = default;

private:
    int32_t m_LowerLimit = 0;
    int32_t m_UpperLimit = 0;
};

/// {"ll": lower, "up": upper}.
void to_json(Engine::Json& json, const IntegerRange& value);
/// Reads "ll" and "up" (a missing member keeps its limit); a non-object or a member that is no 32-bit integer throws
/// JsonException and leaves the range unchanged.
void from_json(const Engine::Json& json, IntegerRange& value);

} // namespace Vesk::DataStructures
