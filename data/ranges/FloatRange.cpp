/*
 * Evaluates positions, ratios and random values in a float range, and reads and writes its JSON
 * and authored forms. Both readers work on a copy that starts from the current limits, so a
 * missing member keeps its limit.
 */
#include "data/ranges/FloatRange.h"

#include "data/values/ValueJson.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/math/Mathf.h"
#include "platform/random/Random.h"

namespace Vesk::DataStructures
{

float FloatRange::LinearEvaluateFor(float t) const
{
    // For limits 10 and 20, t = 0.25 gives 12.5 and t = 2 is clamped to give 20.
    return LowerLimit + Engine::Mathf::Clamp01(t) * (UpperLimit - LowerLimit);
}

float FloatRange::GetRangeRatio(float val) const
{
    // For limits 10 and 20, 15 gives 0.5. Reversed limits work too: with 20 and 10, -5 / -10 is
    // again 0.5.
    return Engine::Mathf::Clamp01((val - LowerLimit) / (UpperLimit - LowerLimit));
}

float FloatRange::RandomValueWithinRange() const { return Engine::Random::Range(LowerLimit, UpperLimit); }

float FloatRange::GetMidPoint() const { return (LowerLimit + UpperLimit) * 0.5f; }

float FloatRange::ClampValueToRange(float valueToClamp) const
{
    return Engine::Mathf::Clamp(valueToClamp, LowerLimit, UpperLimit);
}

void to_json(Engine::Json& json, const FloatRange& value)
{
    json = Engine::Json{{"LowerLimit", value.LowerLimit}, {"UpperLimit", value.UpperLimit}};
}

void from_json(const Engine::Json& json, FloatRange& value)
{
    ValueJson::RequireObject(json, "FloatRange");
    // If the second member throws, the first has changed only this copy.
    FloatRange read = value;
    ValueJson::ReadMember(json, "LowerLimit", read.LowerLimit, "FloatRange");
    ValueJson::ReadMember(json, "UpperLimit", read.UpperLimit, "FloatRange");
    value = read;
}

} // namespace Vesk::DataStructures

bool Vesk::Utils::AssetValueReading<Vesk::DataStructures::FloatRange>::Read(const Engine::Json& fields,
                                                                            std::string_view key,
                                                                            Vesk::DataStructures::FloatRange& out,
                                                                            Engine::AssetLoadContext& context)
{
    Vesk::DataStructures::FloatRange read = out;
    const bool found = context.ReadObject(fields, key, [&](const Engine::Json& object) {
        context.Read(object, "LowerLimit", read.LowerLimit);
        context.Read(object, "UpperLimit", read.UpperLimit);
    });
    // Without an object under the key, out is left untouched.
    if (found)
        out = read;
    return found;
}
