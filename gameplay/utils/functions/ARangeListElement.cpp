/*
 * Reads the upper bound common to all range-list elements; without an authored value the range
 * stays open.
 */
#include "gameplay/utils/functions/ARangeListElement.h"

#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

void ARangeListElement::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_RangeTo", m_RangeTo);
}

} // namespace Cogfront
