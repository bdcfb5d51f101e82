/*
 * Evaluates a straight line and reads its two coefficients: increment 2 and shift 1 give 21 at x =
 * 10.
 */
#include "gameplay/utils/functions/LinearFunction.h"

#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

float LinearFunction::Evaluate(float x) const { return m_Increment * x + m_YShift; }

void LinearFunction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Increment", m_Increment);
    context.Read(fields, "_YShift", m_YShift);
}

} // namespace Cogfront
