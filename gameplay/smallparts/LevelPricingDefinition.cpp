/*
 * Prices a level in three stages: the curve is evaluated at the level, the result is snapped to a
 * multiple of the step, and that multiple is made a whole number that fits int32_t. ReadFields
 * fills the currency, curve and step from asset fields, and the header's setters can replace them.
 * GetPrice only reads these fields.
 */
#include "gameplay/smallparts/LevelPricingDefinition.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/utils/functions/AFunction.h"
#include "gameplay/utils/functions/FunctionResults.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/text/Rounding.h"

namespace Cogfront
{

Engine::Ptr<Vesk::CurrencySystem::CurrencyAmountInt> LevelPricingDefinition::GetPrice(int32_t level) const
{
    if (!m_PriceFunction)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<LevelPricingDefinition>() + "'" + Name() +
                         "' has no '_PriceFunction': the price is 0");
        return Engine::MakeObject<Vesk::CurrencySystem::CurrencyAmountInt>(m_CurrencyDefinition, 0);
    }
    // A step of 0 or below would divide by nothing; it is refused when read, and one set in code prices unrounded.
    const float step = m_RountToNearest > 0.0f ? m_RountToNearest : 1.0f;
    const float price = m_PriceFunction->Evaluate(static_cast<float>(level));
    // With a step of 5, 12.5 is 2.5 steps and goes to 2, a price of 10; 17.5 is 3.5 steps and goes
    // to 4, a price of 20.
    const double steps = Engine::RoundToEven(static_cast<double>(price / step));
    // Rounded a second time for fractional steps: 13 at a step of 2.5 gives 5 steps, or 12.5,
    // which becomes 12.
    const double value = Engine::RoundToEven(steps * static_cast<double>(step));
    // The range is checked before the cast because casting NaN or an out-of-range double to
    // int32_t is undefined.
    const int32_t amount = std::isfinite(value) && value >= 0.0 && value <= std::numeric_limits<int32_t>::max()
                               ? static_cast<int32_t>(value)
                               : FunctionResults::ToAmount(static_cast<float>(value), "Level price");
    return Engine::MakeObject<Vesk::CurrencySystem::CurrencyAmountInt>(m_CurrencyDefinition, amount);
}

void LevelPricingDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    EnhancedScriptableObject::ReadFields(fields, context);
    context.ReadReference(fields, "_CurrencyDefinition", m_CurrencyDefinition);
    context.ReadPolymorphic(fields, "_PriceFunction", m_PriceFunction);
    float step = m_RountToNearest;
    if (!context.Read(fields, "_RountToNearest", step))
        return;
    // Negated so that NaN is refused too; a refused step leaves the earlier one in place, 5 by
    // default.
    if (!(step > 0.0f) || !std::isfinite(step))
        context.NonFatalError("_RountToNearest", "must be above 0, found " + std::to_string(step));
    else
        m_RountToNearest = step;
}

} // namespace Cogfront
