/*
 * Evaluates, measures, samples and clamps a pair of whole-number limits, and converts the pair to
 * and from JSON. Sums and differences of the two limits are formed in 64 bits and turned into
 * floats afterwards, so distant limits may lose precision but do not overflow. Reversed limits are
 * accepted and simply give a negative span.
 */
#include "data/ranges/IntegerRange.h"

#include <algorithm>

#include "data/values/ValueJson.h"
#include "platform/json/Json.h"
#include "platform/math/Mathf.h"
#include "platform/random/Random.h"
#include "platform/text/IntegerMath.h"

namespace Vesk::DataStructures
{
namespace
{
// Spans and sums in 64 bits: two 32-bit limits far apart would overflow.
int64_t Span(const IntegerRange& range)
{
    return static_cast<int64_t>(range.UpperLimit()) - static_cast<int64_t>(range.LowerLimit());
}
} // namespace

float IntegerRange::LinearEvaluateFor(float t) const
{
    // With limits (5, 1) the span is -4, so t = 0.25 gives 0.25 × -4 + 5 = 4: reversed limits run
    // downwards.
    return Engine::Mathf::Clamp01(t) * static_cast<float>(Span(*this)) + static_cast<float>(m_LowerLimit);
}

float IntegerRange::GetRangeRatio(float val) const
{
    return Engine::Mathf::Clamp01((val - static_cast<float>(m_LowerLimit)) / static_cast<float>(Span(*this)));
}

float IntegerRange::RandomValueWithinRange() const
{
    return static_cast<float>(Engine::Random::Range(m_LowerLimit, m_UpperLimit));
}

float IntegerRange::GetMidPoint() const
{
    return static_cast<float>((static_cast<int64_t>(m_LowerLimit) + static_cast<int64_t>(m_UpperLimit)) / 2);
}

float IntegerRange::ClampValueToRange(float valueToClamp) const
{
    return Engine::Mathf::Clamp(valueToClamp, static_cast<float>(m_LowerLimit), static_cast<float>(m_UpperLimit));
}

std::vector<int32_t> IntegerRange::GetIntegerVariationRange(int32_t middleVal) const
{
    std::vector<int32_t> values;
    values.reserve(1 + static_cast<std::size_t>(std::max(0, m_UpperLimit)) +
                   static_cast<std::size_t>(std::max(0, m_LowerLimit)));
    values.push_back(middleVal);
    // The 64-bit counter can step past an upper limit of INT32_MAX and end the loop, where a
    // 32-bit one would overflow. A limit of zero or less adds nothing.
    for (int64_t i = 1; i <= m_UpperLimit; ++i)
        values.push_back(Engine::WrappingAdd(middleVal, static_cast<int32_t>(i)));
    // The counter also widens the subtraction, so a very low middle value cannot wrap round to a
    // large positive number before the floor of 0 applies.
    for (int64_t i = 1; i <= m_LowerLimit; ++i)
        values.push_back(static_cast<int32_t>(std::max<int64_t>(0, middleVal - i)));
    return values;
}

void to_json(Engine::Json& json, const IntegerRange& value)
{
    json = Engine::Json{{"ll", value.LowerLimit()}, {"up", value.UpperLimit()}};
}

void from_json(const Engine::Json& json, IntegerRange& value)
{
    ValueJson::RequireObject(json, "IntegerRange");
    // The locals start from the current limits, which is how a missing member keeps its value, and
    // the range is assigned only after both reads have succeeded.
    int32_t lower = value.LowerLimit();
    int32_t upper = value.UpperLimit();
    ValueJson::ReadMember(json, "ll", lower, "IntegerRange");
    ValueJson::ReadMember(json, "up", upper, "IntegerRange");
    value = IntegerRange(lower, upper);
}

} // namespace Vesk::DataStructures
