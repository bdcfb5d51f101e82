#pragma once

#include "purchasing/iap/APurchaseRewardResolver.h"

namespace Vesk::SpecialOffers
{

/// Grants a bought special offer by the product the store delivered (a special offer's ID is its product ID), so a
/// delivery after the offer expired or was replaced still grants that offer; what cannot be granted stays pending.
class SpecialOfferRewardResolver : public Purchasing::RewardlessPurchaseResolver
{
public:
    bool ApplyReward(const Engine::Ptr<Engine::Purchasing::Product>& product) override;
};

} // namespace Vesk::SpecialOffers
