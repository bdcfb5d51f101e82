/*
 * Reads the rate prompt's settings from JSON over the defaults given in the class.
 */
#include "integrations/rateapp/RateAppConfig.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::RateApp
{

void RateAppConfig::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Read into a local first, so a value out of range never reaches the field: 6 is reported and
    // the minimum stays at 5, its default, unless it was set before.
    int32_t minRating = m_FilteredMinRating;
    if (context.Read(fields, "_FilteredMinRating", minRating))
    {
        if (minRating < 1 || minRating > 5)
            context.Error("_FilteredMinRating", "must be 1 to 5");
        else
            m_FilteredMinRating = minRating;
    }
    context.ReadObject(fields, "_PopupCooldown",
                       [this, &context](const Engine::Json& object) { m_PopupCooldown.ReadFields(object, context); });
    context.ReadPolymorphic(fields, "_ShowCondition", m_ShowCondition);
    context.Read(fields, "_ShowRatingWhenRatingWasFilteredOut", m_ShowRatingWhenRatingWasFilteredOut);
}

} // namespace Vesk::RateApp
