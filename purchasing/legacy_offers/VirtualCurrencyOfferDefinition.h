#pragma once

#include <cstdint>
#include <string>

#include "currency/model/CurrencyAmount.h"
#include "purchasing/legacy_offers/AVirtualCurrencyOfferDefinition.h"

namespace Vesk::Rewards::CurrencyRewards
{
class CurrencyIntRewardDefinition;
class CurrencyDoubleRewardDefinition;
} // namespace Vesk::Rewards::CurrencyRewards

namespace Vesk::Offers::Definitions
{

/// An exchange offer: a price in a whole-number currency ("Price": {"_currencyDefinition": {"$ref"}, "_value"})
/// and the reward it buys ("RewDef", required).
class VirtualCurrencyOfferDefinition : public AVirtualCurrencyOfferDefinition
{
public:
    using PricePtr = Engine::Ptr<CurrencySystem::CurrencyAmount<int32_t>>;

    VirtualCurrencyOfferDefinition() = default;
    VirtualCurrencyOfferDefinition(std::string offerID, PricePtr price,
                                   Engine::Ptr<Rewards::Interface::IRewardDefinition> rewardDefinition);
    VirtualCurrencyOfferDefinition(std::string offerID, PricePtr price,
                                   Engine::Ptr<Rewards::CurrencyRewards::CurrencyIntRewardDefinition> reward);
    VirtualCurrencyOfferDefinition(std::string offerID, PricePtr price,
                                   Engine::Ptr<Rewards::CurrencyRewards::CurrencyDoubleRewardDefinition> reward);

    /// The price; an empty one is made when there is none.
    Engine::Ptr<CurrencySystem::ICurrencyAmount<>> GetPrice() override;
    /// A `VirtualCurrencyOfferInstance` with the price; none (logged) without a reward definition.
    Engine::Ptr<OfferInstance> CreateOfferInstance(bool noConditionalCheck) override;
    bool TryCreateOfferInstance(Engine::Ptr<OfferInstance>& offerInstance) override;

    /// Also reads "Price" (a currency that is not whole-numbered, or a negative value, is an error) and reports a
    /// missing "RewDef".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    PricePtr Price;

private:
    Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition> m_PriceCurrency;
};

} // namespace Vesk::Offers::Definitions
