/*
 * Decides whether a currency reward passes, by looking up its currency in an authored list and
 * reading the result as a whitelist or a blacklist.
 */
#include "rewards/currency/CurrencyRewardFilter.h"

#include <algorithm>
#include <string>

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "rewards/currency/ICurrencyRewardInstance.h"

namespace Vesk::Rewards::CurrencyRewards
{

bool CurrencyRewardFilter::Evaluate(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) const
{
    const auto currencyReward = std::dynamic_pointer_cast<ICurrencyRewardInstance>(rewardInstance);
    if (!currencyReward)
        return false;
    // An empty list makes this false for every reward, so a whitelist then refuses all currency
    // rewards and a blacklist accepts them all.
    const bool listed = std::find(currencyDefinitions.begin(), currencyDefinitions.end(),
                                  currencyReward->CurrencyDefinition()) != currencyDefinitions.end();
    switch (filterType)
    {
    case Utils::ListFilterType::Whitelist:
        return listed;
    case Utils::ListFilterType::Blacklist:
        return !listed;
    }
    // Loading refuses such a value, but filterType is a public field and code can still store one
    // through a cast.
    throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. Actual value "
                                              "was " +
                                                  std::to_string(static_cast<int32_t>(filterType)) + ".",
                                              "filterType");
}

void CurrencyRewardFilter::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Failing the asset here reports a bad mode at load time instead of at the first Evaluate.
    context.Read(fields, "filterType", filterType, Engine::AssetLoadContext::OutOfRange::FailsAsset);
    context.ReadReferenceList(fields, "currencyDefinitions", currencyDefinitions);
}

} // namespace Vesk::Rewards::CurrencyRewards
