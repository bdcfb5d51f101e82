/*
 * Decides whether a reward passes a list of filters joined by one operation. Being a filter
 * itself, it can stand in another one's list, which allows nested conditions.
 */
#include "rewards/core/MultiRewardFilter.h"

#include <string>

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Rewards::Filters
{

bool MultiRewardFilter::Evaluate(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) const
{
    switch (operation)
    {
    case Operation::And:
        // Null entries are skipped, so a list of nothing but nulls answers like an empty one.
        for (const auto& filter : filters)
            if (filter && !filter->Evaluate(rewardInstance))
                return false;
        return true;
    case Operation::Or:
        for (const auto& filter : filters)
            if (filter && filter->Evaluate(rewardInstance))
                return true;
        return false;
    }
    // Reached only with a value outside the enumeration, such as one cast from a number in code.
    throw Engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. Actual value was " +
            std::to_string(static_cast<int32_t>(operation)) + ".",
        "operation");
}

void MultiRewardFilter::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "operation", operation, Engine::AssetLoadContext::OutOfRange::FailsAsset);
    if (!context.ReadPolymorphicList(fields, "filters", filters))
        return;
    // Going backwards, an erase moves only entries already visited, so each reported index is the
    // position in the list as read. Nulls at 1 and 3 are reported as 3, then 1.
    for (size_t i = filters.size(); i-- > 0;)
        if (!filters[i])
        {
            context.NonFatalError("filters[" + std::to_string(i) + "]", "is null; left out");
            filters.erase(filters.begin() + static_cast<std::ptrdiff_t>(i));
        }
}

} // namespace Vesk::Rewards::Filters
