#pragma once

#include <string_view>

#include "platform/json/JsonFwd.h"
#include "utils/fields/AssetValueReading.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::DataStructures
{

/// A span of real numbers between a lower and an upper limit. Nothing requires the lower limit to be the smaller;
/// no operation changes the range.
struct FloatRange
{
    /// The lower limit (JSON "LowerLimit").
    float LowerLimit = 0.0f;
    /// The upper limit (JSON "UpperLimit").
    float UpperLimit = 0.0f;

    /// (0, 0).
    constexpr FloatRange() = default;
    /// (lowerLimit, upperLimit).
    constexpr FloatRange(float lowerLimit, float upperLimit) : LowerLimit(lowerLimit), UpperLimit(upperLimit) {}

    /// lower + c × (upper − lower), with c = t clamped to [0, 1].
    float LinearEvaluateFor(float t) const;
    /// (val − lower) ÷ (upper − lower), clamped to [0, 1]; not-a-number for val == lower == upper.
    float GetRangeRatio(float val) const;
    /// A uniform random float from lower to upper, both included, from the engine's shared generator.
    float RandomValueWithinRange() const;
    /// (lower + upper) × 0.5.
    float GetMidPoint() const;
    /// lower when the value is below lower; else upper when it is above upper; else the value.
    float ClampValueToRange(float valueToClamp) const;

    /// Both limits equal.
    friend constexpr bool operator==(const FloatRange& a, const FloatRange& b) = default;
};

/// {"LowerLimit": lower, "UpperLimit": upper}.
void to_json(Engine::Json& json, const FloatRange& value);
/// Reads "LowerLimit" and "UpperLimit" (a missing member keeps its limit); a non-object or a member that is no number
/// throws JsonException and leaves the range unchanged.
void from_json(const Engine::Json& json, FloatRange& value);

} // namespace Vesk::DataStructures

/// An authored range: {"LowerLimit": .., "UpperLimit": ..}, each limit read through the context (a missing one is
/// kept).
template <> struct Vesk::Utils::AssetValueReading<Vesk::DataStructures::FloatRange>
{
    static bool Read(const Engine::Json& fields, std::string_view key, Vesk::DataStructures::FloatRange& out,
                     Engine::AssetLoadContext& context);
};
