#pragma once

#include "platform/json/JsonFwd.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::DataStructures::MinMax
{

/// A pair of float limits for random spreads, delays and spans (authored as {"Min": .., "Max": ..}). Nothing
/// requires Min to be at most Max.
struct MinMaxPair
{
    /// Both limits 0.
    MinMaxPair() = default;
    /// The limits min and max.
    MinMaxPair(float min, float max) : Min(min), Max(max) {}

    /// The lower limit unless Min <= value (so also for NaN); else the upper limit when value > Max; else value.
    float Clamp(float value) const;
    /// The upper limit when value > Max; else value when Min <= value; else the lower limit (so also for NaN).
    /// Differs from Clamp only when Min > Max.
    float Limit(float valueToLimit) const;
    /// A uniform float from Min to Max, both included, from the engine's shared random generator.
    float RandomValue() const;
    /// Max - Min.
    float Length() const { return Max - Min; }

    /// Reads the asset form {"Min": .., "Max": ..}; a missing member keeps its value.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

    /// The lower limit.
    float Min = 0.0f;
    /// The upper limit.
    float Max = 0.0f;
};

/// The JSON form, the same as the asset form.
void to_json(Engine::Json& json, const MinMaxPair& value);
/// Reads "Min" and "Max" (a missing member keeps its value); a non-object or a member that is no number throws
/// JsonException and leaves the value unchanged.
void from_json(const Engine::Json& json, MinMaxPair& value);

} // namespace Vesk::DataStructures::MinMax
