#pragma once

#include <cstdint>
#include <string>

#include "adverts/offer_wall/IOfferWallManager.h"

namespace Vesk::Adverts::OfferWallUtils::OfferWallCurrencyExtensions
{

/// The reported changes as a reward, without the shadow wallet: one update its conversion, several a multi reward
/// of every convertible one. True only when every update converted; false without updates or without the
/// offer-wall service (logged).
bool TryGetReward(const CurrencyUpdates& updates, IOfferWallManager::RewardPtr& rewardInstance);
/// The update's change as a reward of the currency its ID translates to through `manager`; false (logged) when it
/// does not translate or the change is negative.
bool TryGetCurrencyRewardInstance(const OfferWallCurrencyUpdate& update, IOfferWallManager& manager,
                                  IOfferWallManager::RewardPtr& currencyReward);

/// Logs that `translator` could not translate the wall's currency ID.
void LogUntranslated(const std::string& translator, const std::string& currencyID);
/// A reward of the amount of the currency; a whole-number currency takes at most 2147483647 (a larger amount is
/// cut to that, logged). None for a currency of another kind.
IOfferWallManager::RewardPtr CreateCurrencyReward(const IOfferWallManager::DefinitionPtr& currencyDefinition,
                                                  int64_t amount);

} // namespace Vesk::Adverts::OfferWallUtils::OfferWallCurrencyExtensions
