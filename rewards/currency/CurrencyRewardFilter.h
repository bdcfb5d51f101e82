#pragma once

#include <vector>

#include "currency/model/ABaseCurrencyDefinition.h"
#include "platform/assets/ScriptableObject.h"
#include "rewards/core/IRewardFilter.h"
#include "utils/collections/ListFilterType.h"

namespace Vesk::Rewards::CurrencyRewards
{

/// Accepts or refuses currency reward instances by their currency ("filterType", "currencyDefinitions").
class CurrencyRewardFilter : public Engine::Object, public Filters::IRewardFilter, public Engine::IAssetFieldReader
{
public:
    Utils::ListFilterType filterType = Utils::ListFilterType::Blacklist;
    std::vector<Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>> currencyDefinitions;

    /// False for anything but a currency instance; Whitelist: its currency is listed; Blacklist: it is not. Another
    /// filter type throws ArgumentOutOfRangeException.
    bool Evaluate(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) const override;
    /// Reads "filterType" (a value outside the enumeration fails the asset) and "currencyDefinitions".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::Rewards::CurrencyRewards
