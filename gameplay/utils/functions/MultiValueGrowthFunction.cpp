#include "gameplay/utils/functions/MultiValueGrowthFunction.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "gameplay/utils/functions/ElementListReading.h"

namespace Cogfront
{

namespace
{

using AdditionType = MultiValueGrowthFunctionEntry::AdditionType;

// The smaller of the two; NaN when either is.
float Min(float a, float b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::numeric_limits<float>::quiet_NaN();
    return b < a ? b : a;
}

// ⌈span⌉ for a span above 0, saturating: the loop below settles long before any such count, and floats from 2^25 on
// are even, so the even count it saturates to keeps the parity a swinging product needs.
uint64_t StartedUnits(float span)
{
    constexpr float limit = 18446744073709551616.0f; // 2^64
    if (!(span < limit))
        return std::numeric_limits<uint64_t>::max() - 1;
    return static_cast<uint64_t>(std::ceil(span));
}

bool SameBits(float a, float b)
{
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b) || (std::isnan(a) && std::isnan(b));
}

// value × multiplier, `times` times over, one product at a time (every product rounded, as a plain loop would).
// Once a product gives the value back, it is settled; a negative multiplier may instead swing between two values
// (-1, ±infinity, ±0), so the parity of the products left decides. Any finite multiplier other than ±1 and 0 reaches
// infinity or zero within a few billion products, so the loop always ends.
float MultiplyRepeatedly(float value, float multiplier, uint64_t times)
{
    float previous = std::numeric_limits<float>::quiet_NaN();
    bool hasPrevious = false;
    for (uint64_t done = 0; done < times; ++done)
    {
        const float next = value * multiplier;
        const uint64_t left = times - done - 1;
        if (SameBits(next, value))
            return next;
        if (hasPrevious && SameBits(next, previous))
            return left % 2 == 0 ? next : value;
        previous = value;
        hasPrevious = true;
        value = next;
    }
    return value;
}

} // namespace

float MultiValueGrowthFunction::Evaluate(float index) const { return Evaluate(m_StartValue, index); }

float MultiValueGrowthFunction::Evaluate(float baseValue, float index) const
{
    float value = baseValue;
    float from = 0.0f;
    for (const Engine::Ptr<MultiValueGrowthFunctionEntry>& entry : m_Entries)
    {
        if (!entry)
            continue;
        const float span = Min(entry->RangeTo(), index) - from;
        switch (entry->CurrentType())
        {
        case AdditionType::SimpleIncrement:
            value += span * entry->Increment();
            break;
        case AdditionType::BaseValueMultiplier:
            value += span * (entry->BaseValueMultiplier() * baseValue);
            break;
        case AdditionType::Multiplier:
            if (span > 0.0f)
                value = MultiplyRepeatedly(value, entry->Multiplier(), StartedUnits(span));
            break;
        }
        if (index < entry->RangeTo())
            break;
        from = entry->RangeTo();
    }
    return value;
}

void MultiValueGrowthFunction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_HasStartValue", m_HasStartValue);
    context.Read(fields, "_StartValue", m_StartValue);
    if (ReadElementList(fields, "_Entries", m_Entries, context))
        WarnUnlessAscending(
            m_Entries, "_Entries", [](const MultiValueGrowthFunctionEntry& entry) { return entry.RangeTo(); },
            "_RangeTo", context);
}

} // namespace Cogfront
