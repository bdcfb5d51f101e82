/*
 * Evaluates a scaled and shifted power and reads its three coefficients: power 0.5, multiplier 3
 * and shift 1 give 13 at x = 16.
 */
#include "gameplay/utils/functions/PowerFunction.h"

#include <cmath>

#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

float PowerFunction::Evaluate(float x) const { return std::pow(x, m_Power) * m_Multiplier + m_Shift; }

void PowerFunction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Power", m_Power);
    context.Read(fields, "_Multiplier", m_Multiplier);
    context.Read(fields, "_Shift", m_Shift);
}

} // namespace Cogfront
