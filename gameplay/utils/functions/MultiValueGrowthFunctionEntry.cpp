/*
 * Reads one growth stage: the bound through the base class, then the kind and all three rates, of
 * which evaluation uses only the kind's own.
 */
#include "gameplay/utils/functions/MultiValueGrowthFunctionEntry.h"

namespace Cogfront
{

void MultiValueGrowthFunctionEntry::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARangeListElement::ReadFields(fields, context);
    context.Read(fields, "_CurrentType", m_CurrentType);
    context.Read(fields, "_Increment", m_Increment);
    context.Read(fields, "_BaseValueMultiplier", m_BaseValueMultiplier);
    context.Read(fields, "_Multiplier", m_Multiplier);
}

} // namespace Cogfront
