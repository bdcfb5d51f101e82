/*
 * Builds the instances of an exchange offer from its reward definition and price, and reads that
 * price from authored JSON. Both ways of creating an instance hand over the definition's own price
 * object, so a later change to its value shows in both. They differ when there is no reward
 * definition: one logs an error and returns null, the other returns false.
 */
#include "purchasing/legacy_offers/VirtualCurrencyOfferDefinition.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "platform/assets/AssetLoadContext.h"
#include "purchasing/legacy_offers/VirtualCurrencyOfferInstance.h"
#include "rewards/currency/CurrencyRewardDefinition.h"

namespace Vesk::Offers::Definitions
{

VirtualCurrencyOfferDefinition::VirtualCurrencyOfferDefinition(
    std::string offerID, PricePtr price, Engine::Ptr<Rewards::Interface::IRewardDefinition> rewardDefinition)
    : AVirtualCurrencyOfferDefinition(std::move(offerID)), Price(std::move(price))
{
    // The member is inherited, so it cannot be set in the initializer list.
    _rewardDefinition = std::move(rewardDefinition);
}

VirtualCurrencyOfferDefinition::VirtualCurrencyOfferDefinition(
    std::string offerID, PricePtr price, Engine::Ptr<Rewards::CurrencyRewards::CurrencyIntRewardDefinition> reward)
    : VirtualCurrencyOfferDefinition(std::move(offerID), std::move(price),
                                     Engine::Ptr<Rewards::Interface::IRewardDefinition>(std::move(reward)))
{
}

VirtualCurrencyOfferDefinition::VirtualCurrencyOfferDefinition(
    std::string offerID, PricePtr price, Engine::Ptr<Rewards::CurrencyRewards::CurrencyDoubleRewardDefinition> reward)
    : VirtualCurrencyOfferDefinition(std::move(offerID), std::move(price),
                                     Engine::Ptr<Rewards::Interface::IRewardDefinition>(std::move(reward)))
{
}

Engine::Ptr<CurrencySystem::ICurrencyAmount<>> VirtualCurrencyOfferDefinition::GetPrice()
{
    // The price made here is kept: later calls return the same object and later instances share
    // it. An instance created before that gets a null price.
    if (!Price)
        Price = Engine::MakeObject<CurrencySystem::CurrencyAmount<int32_t>>();
    return Price;
}

Engine::Ptr<OfferInstance> VirtualCurrencyOfferDefinition::CreateOfferInstance(bool noConditionalCheck)
{
    if (!_rewardDefinition)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<VirtualCurrencyOfferDefinition>() + "Offer '" + _offerID +
                         "' has no reward definition");
        return nullptr;
    }
    return Engine::MakeObject<VirtualCurrencyOfferInstance>(_offerID,
                                                            _rewardDefinition->CreateReward(noConditionalCheck), Price);
}

bool VirtualCurrencyOfferDefinition::TryCreateOfferInstance(Engine::Ptr<OfferInstance>& offerInstance)
{
    // Cleared first, so an instance the caller held before does not survive a false return.
    offerInstance = nullptr;
    Engine::Ptr<Rewards::Interface::IRewardInstance> reward;
    if (!_rewardDefinition || !_rewardDefinition->TryCreateReward(reward))
        return false;
    offerInstance = Engine::MakeObject<VirtualCurrencyOfferInstance>(_offerID, std::move(reward), Price);
    return true;
}

void VirtualCurrencyOfferDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AVirtualCurrencyOfferDefinition::ReadFields(fields, context);
    // Checked once the base class has read its fields. The error is not fatal, so the price is
    // still read.
    if (!_rewardDefinition)
        context.NonFatalError("RewDef", "is required: an exchange offer without a reward cannot be made");
    context.ReadObject(fields, "Price", [&](const Engine::Json& price) {
        int32_t value = 0;
        context.ReadReference(price, "_currencyDefinition", m_PriceCurrency);
        context.ReadNonNegative(price, "_value", value);
        // A currency of another type is dropped but the amount is kept: an authored 40 becomes a
        // price of 40 without a currency. A null currency skips this check.
        if (m_PriceCurrency && !std::dynamic_pointer_cast<CurrencySystem::CurrencyDefinitionInt>(m_PriceCurrency))
        {
            context.NonFatalError("_currencyDefinition", "must be a whole-number currency; the price has none");
            m_PriceCurrency = nullptr;
        }
        Price = Engine::MakeObject<CurrencySystem::CurrencyAmount<int32_t>>(m_PriceCurrency, value);
    });
}

} // namespace Vesk::Offers::Definitions
