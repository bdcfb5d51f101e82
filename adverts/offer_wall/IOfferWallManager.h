#pragma once

#include <string>

#include "adverts/core/AdvertParts.h"
#include "core/services/IService.h"
#include "currency/model/ABaseCurrencyDefinition.h"
#include "rewards/core/IRewardInstance.h"

namespace Vesk::Adverts::OfferWallUtils
{

/// The offer-wall service: turns the wall's running totals into rewards of the game's currencies, once per earned
/// amount, through a shadow wallet per wall.
class IOfferWallManager : public Vesk::Core::IService
{
public:
    using RewardPtr = Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>;
    using DefinitionPtr = Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>;

    /// The game currency the wall's currency ID stands for, or none.
    virtual DefinitionPtr TranslateId(const std::string& currencyID) = 0;
    /// The credit not yet received: each reported total less the shadow wallet's balance (the wallet made on the
    /// first report). True only when every update gave a reward. An empty wallet ID means the default wallet.
    virtual bool TryGetRewardDifference(const CurrencyUpdates& updates, RewardPtr& rewardInstance,
                                        const std::string& customWalletID) = 0;
    /// Claims a granted reward into the shadow wallet, so that later reports no longer count it.
    virtual bool ConfirmRewardsAsClaimed(const RewardPtr& rewardInstance, const std::string& customWalletID) = 0;
};

} // namespace Vesk::Adverts::OfferWallUtils
