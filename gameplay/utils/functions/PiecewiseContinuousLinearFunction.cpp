/*
 * Evaluates a continuous broken line by walking its segments in stored order and adding the full
 * rise of every segment that x has passed, then the partial rise of the one x lies in. Reading
 * warns about starts that do not ascend but keeps the authored order, so evaluation depends on the
 * list being sorted.
 */
#include "gameplay/utils/functions/PiecewiseContinuousLinearFunction.h"

#include "gameplay/utils/functions/ElementListReading.h"
#include "platform/assets/AssetLoadContext.h"
#include "utils/arithmetic/OperatorBundleHelpers.h"

namespace Cogfront
{

int32_t PiecewiseContinuousLinearFunction::SegmentEntry::CompareTo(const SegmentEntry* other) const
{
    if (other == this)
        return 0;
    if (other == nullptr)
        return 1;
    return Vesk::Utils::NumericUtils::CompareFloating(m_FromValue, other->m_FromValue);
}

void PiecewiseContinuousLinearFunction::SegmentEntry::ReadFields(const Engine::Json& fields,
                                                                 Engine::AssetLoadContext& context)
{
    context.Read(fields, "_FromValue", m_FromValue);
    context.Read(fields, "_Increment", m_Increment);
}

float PiecewiseContinuousLinearFunction::Evaluate(float x) const
{
    // Missing segments (a list changed in code) are skipped.
    const SegmentEntry* segment = nullptr;
    size_t index = 0;
    for (; index < m_Segments.size() && segment == nullptr; ++index)
        segment = m_Segments[index].get();
    if (segment == nullptr || x < segment->m_FromValue)
        return m_YShift;

    float result = m_YShift;
    float from = segment->m_FromValue;
    for (; index < m_Segments.size(); ++index)
    {
        const SegmentEntry* next = m_Segments[index].get();
        if (next == nullptr)
            continue;
        // Negated so that a NaN start, or a NaN x, ends the walk too.
        if (!(next->m_FromValue <= x))
            break;
        // With shift 5, slope 2 from 0 and slope 1 from 10, x = 15 first adds 10 × 2 to reach 25;
        // the return then adds 5 × 1 for 30.
        result += (next->m_FromValue - from) * segment->m_Increment;
        from = next->m_FromValue;
        segment = next;
    }
    return result + (x - from) * segment->m_Increment;
}

void PiecewiseContinuousLinearFunction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    if (ReadElementList(fields, "_Segments", m_Segments, context))
        WarnUnlessAscending(
            m_Segments, "_Segments", [](const SegmentEntry& segment) { return segment.m_FromValue; }, "_FromValue",
            context);
    context.Read(fields, "_YShift", m_YShift);
}

} // namespace Cogfront
