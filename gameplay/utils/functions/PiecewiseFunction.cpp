/*
 * Picks one piece by its upper bound and lets that piece's function give the value at x; the
 * pieces are not joined, so the curve may jump at a bound.
 */
#include "gameplay/utils/functions/PiecewiseFunction.h"

#include "gameplay/utils/functions/ElementListReading.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

void PiecewiseFunction::FunctionEntry::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARangeListElement::ReadFields(fields, context);
    context.ReadPolymorphic(fields, "_Function", m_Function);
}

float PiecewiseFunction::Evaluate(float x) const
{
    const FunctionEntry* chosen = nullptr;
    for (const Engine::Ptr<FunctionEntry>& entry : m_Functions)
    {
        if (!entry)
            continue;
        // Remembered before the bound is tested, so an x past the last bound, or a NaN x, which
        // fails every comparison, ends with the last entry.
        chosen = entry.get();
        if (entry->RangeTo() >= x)
            break;
    }
    return chosen ? chosen->Evaluate(x) : 0.0f;
}

void PiecewiseFunction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    if (ReadElementList(fields, "_Functions", m_Functions, context))
        WarnUnlessAscending(
            m_Functions, "_Functions", [](const FunctionEntry& entry) { return entry.RangeTo(); }, "_RangeTo", context);
}

} // namespace Cogfront
