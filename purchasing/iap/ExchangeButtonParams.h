#pragma once

#include <cstdint>
#include <string>

#include "currency/model/CurrencyAmount.h"
#include "platform/object/Object.h"
#include "purchasing/legacy_offers/IOfferDefinition.h"
#include "purchasing/legacy_offers/VirtualCurrencyOfferDefinition.h"
#include "rewards/core/IRewardInstance.h"

// The records exchange buttons hand to the claim windows they open.
namespace Vesk::Purchasing::Display
{

/// An exchange of a price for a reward instance.
struct BaseExchangeButtonParams
{
    BaseExchangeButtonParams(Engine::Ptr<Rewards::Interface::IRewardInstance> rewardInstance,
                             Engine::Ptr<CurrencySystem::ICurrencyAmount<>> price)
        : RewardInstance(std::move(rewardInstance)), Price(std::move(price))
    {
    }

    Engine::Ptr<Rewards::Interface::IRewardInstance> RewardInstance;
    Engine::Ptr<CurrencySystem::ICurrencyAmount<>> Price;
};

/// An exchange offer and the reward instance it gave.
struct OfferExchangeButtonParams
{
    OfferExchangeButtonParams(Engine::Ptr<Offers::Definitions::VirtualCurrencyOfferDefinition> currentOfferDefinition,
                              Engine::Ptr<Rewards::Interface::IRewardInstance> rewardInstance)
        : CurrentOfferDefinition(std::move(currentOfferDefinition)), RewardInstance(std::move(rewardInstance))
    {
    }

    Engine::Ptr<Offers::Definitions::VirtualCurrencyOfferDefinition> CurrentOfferDefinition;
    Engine::Ptr<Rewards::Interface::IRewardInstance> RewardInstance;
};

/// What a claim may add for watching an advert.
enum class BonusClaimForAdType : int32_t
{
    none = 0,
    doubleCurrencies = 1,
    doubleAll = 2,
    getFromPool = 3,
};

/// What a claim window needs of a claimed offer: the offer, its instance, whether it can be claimed again, the
/// reward before any bonus, the price of unlocking it with keys and the advert bonus.
class ClaimRewardParams : public Engine::Object
{
public:
    ClaimRewardParams(Engine::Ptr<Offers::Definitions::IOfferDefinition> offerDefinition,
                      Engine::Ptr<Rewards::Interface::IRewardInstance> offerInstance, bool canClaimAgain,
                      Engine::Ptr<Rewards::Interface::IRewardInstance> originalReward,
                      Engine::Ptr<CurrencySystem::CurrencyAmount<int32_t>> keysUnlockPrice,
                      BonusClaimForAdType bonusType, std::string bonusAdID)
        : OfferDefinition(std::move(offerDefinition)), OfferInstance(std::move(offerInstance)),
          CanClaimAgain(canClaimAgain), OriginalReward(std::move(originalReward)),
          KeysUnlockPrice(std::move(keysUnlockPrice)), BonusType(bonusType), BonusAdID(std::move(bonusAdID))
    {
    }
    /// An exchange offer's claim: no instance and no keys price.
    ClaimRewardParams(const Engine::Ptr<Offers::Definitions::VirtualCurrencyOfferDefinition>& offerDefinition,
                      bool canClaimAgain, Engine::Ptr<Rewards::Interface::IRewardInstance> originalReward,
                      BonusClaimForAdType bonusType, std::string bonusAdID)
        : ClaimRewardParams(offerDefinition, nullptr, canClaimAgain, std::move(originalReward), nullptr, bonusType,
                            std::move(bonusAdID))
    {
    }

    Engine::Ptr<Offers::Definitions::IOfferDefinition> OfferDefinition;
    Engine::Ptr<Rewards::Interface::IRewardInstance> OfferInstance;
    bool CanClaimAgain = false;
    Engine::Ptr<Rewards::Interface::IRewardInstance> OriginalReward;
    Engine::Ptr<CurrencySystem::CurrencyAmount<int32_t>> KeysUnlockPrice;
    BonusClaimForAdType BonusType = BonusClaimForAdType::none;
    std::string BonusAdID;
};

} // namespace Vesk::Purchasing::Display
