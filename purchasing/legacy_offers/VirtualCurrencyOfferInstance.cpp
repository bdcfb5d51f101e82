/*
 * Adds a price to the offer instance, which is made on demand, copied with the instance and
 * described after the base members.
 */
#include "purchasing/legacy_offers/VirtualCurrencyOfferInstance.h"

#include "data/serialization/JsonSerializer.h"

namespace Vesk::Offers
{

Engine::Ptr<CurrencySystem::ICurrencyAmount<>> VirtualCurrencyOfferInstance::GetPrice()
{
    if (!Price)
        Price = Engine::MakeObject<CurrencySystem::CurrencyAmount<int32_t>>();
    return Price;
}

Engine::Ptr<Rewards::Interface::IRewardInstance> VirtualCurrencyOfferInstance::GetCopy(bool deepCopy) const
{
    auto price = Price;
    // A shallow copy shares the price object, so a new value shows in both. A deep copy gets its
    // own amount, still in the same currency definition.
    if (deepCopy && Price)
        price =
            Engine::MakeObject<CurrencySystem::CurrencyAmount<int32_t>>(Price->CurrencyDefinition(), Price->Value());
    return Engine::MakeObject<VirtualCurrencyOfferInstance>(_offerID, CopyOfReward(deepCopy), std::move(price));
}

void VirtualCurrencyOfferInstance::DescribeJson(Serialization::JsonDescription<VirtualCurrencyOfferInstance>& json)
{
    json.Base<OfferInstance>();
    json.Member("Price", &VirtualCurrencyOfferInstance::Price);
}

} // namespace Vesk::Offers
