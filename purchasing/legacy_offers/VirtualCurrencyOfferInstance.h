#pragma once

#include <cstdint>
#include <string>

#include "currency/model/CurrencyAmount.h"
#include "purchasing/legacy_offers/OfferInstance.h"

namespace Vesk::Offers
{

/// The instance of an exchange offer: an offer instance with its price.
class VirtualCurrencyOfferInstance : public OfferInstance, public IVirtualCurrencyOfferInstance
{
public:
    VirtualCurrencyOfferInstance() = default;
    VirtualCurrencyOfferInstance(std::string offerID, Engine::Ptr<Rewards::Interface::IRewardInstance> rewardInstance,
                                 Engine::Ptr<CurrencySystem::CurrencyAmount<int32_t>> price)
        : OfferInstance(std::move(offerID), std::move(rewardInstance)), Price(std::move(price))
    {
    }

    /// The price; an empty one is made when there is none.
    Engine::Ptr<CurrencySystem::ICurrencyAmount<>> GetPrice() override;
    /// A new instance with the same id, a copy of the wrapped reward and, when deep, its own copy of the price.
    Engine::Ptr<Rewards::Interface::IRewardInstance> GetCopy(bool deepCopy) const override;

    /// Saved as an offer instance with its "Price".
    static void DescribeJson(Serialization::JsonDescription<VirtualCurrencyOfferInstance>& json);

    Engine::Ptr<CurrencySystem::CurrencyAmount<int32_t>> Price;
};

} // namespace Vesk::Offers
