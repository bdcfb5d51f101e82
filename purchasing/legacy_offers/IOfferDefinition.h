#pragma once

#include <string>

#include "currency/model/ICurrencyAmount.h"
#include "platform/object/Object.h"
#include "rewards/core/IRewardDefinition.h"

namespace Vesk::Offers
{
class OfferInstance;
} // namespace Vesk::Offers

namespace Vesk::Offers::Definitions
{

/// An offer of the older model: an id and the reward it grants; it is a reward definition itself.
class IOfferDefinition : public virtual Rewards::Interface::IRewardDefinition
{
public:
    /// The offer's id (for a real-money offer, its store product id).
    virtual const std::string& OfferID() const = 0;
    /// What the offer grants (may be none).
    virtual Engine::Ptr<Rewards::Interface::IRewardDefinition> RewardDefinition() const = 0;
    virtual void SetRewardDefinition(Engine::Ptr<Rewards::Interface::IRewardDefinition> rewardDefinition) = 0;
    /// A new instance of the offer, its reward made with `CreateReward(noConditionalCheck)`.
    virtual Engine::Ptr<OfferInstance> CreateOfferInstance(bool noConditionalCheck) = 0;
    /// A new instance when the reward definition passes its own test; false with none otherwise.
    virtual bool TryCreateOfferInstance(Engine::Ptr<OfferInstance>& offerInstance) = 0;
    /// Always true for the offers here.
    virtual bool IsValid() const = 0;
};

/// An offer exchanged for an amount of a virtual currency.
class IVirtualCurrencyOfferDefinition : public virtual IOfferDefinition
{
public:
    /// What the exchange costs.
    virtual Engine::Ptr<CurrencySystem::ICurrencyAmount<>> GetPrice() = 0;
};

} // namespace Vesk::Offers::Definitions
