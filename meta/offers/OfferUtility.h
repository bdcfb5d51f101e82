#pragma once

#include <functional>
#include <map>
#include <string>

#include "meta/offers/IOffer.h"
#include "purchasing/offers/PurchaseContext.h"

namespace Cogfront::OfferUtility
{

using ContextPtr = Engine::Ptr<Vesk::UniversalOffers::PurchaseContext>;

/// Generates the offer's reward (doubling its currencies on the first purchase of a flagged offer), stores it in
/// the context and claims it whole through the global reward claimer; `onClaimed` (when given) hears the context on
/// success and none on failure.
bool TryClaimReward(const Engine::Ptr<IOffer>& offer, const ContextPtr& context,
                    const std::function<void(const ContextPtr&)>& onClaimed);
/// Claims the reward whole through the global reward claimer with the offer's claim settings; each failure logged.
bool TryClaimRewardInternal(const Engine::Ptr<IOffer>& offer, const IOffer::RewardPtr& reward);
/// Each parameter's key to its value (empty entries left out).
std::map<std::string, std::string> ToStringDictionary(const LocalizationParamList& parameters);

} // namespace Cogfront::OfferUtility
