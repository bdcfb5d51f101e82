#pragma once

#include "meta/offers/IOffer.h"
#include "purchasing/offers/AOfferCollectionPurchaseListener.h"

namespace Cogfront
{

/// Grants the reward of a store-bought offer (the first purchase doubled where the offer says so); a reward that
/// cannot be granted whole leaves the store purchase pending for a later attempt.
class OfferCollectionPurchaseListener final : public Vesk::UniversalOffers::AOfferCollectionPurchaseListener<IOffer>
{
protected:
    bool ApplyPurchase(const Engine::Ptr<IOffer>& offer) override;
};

} // namespace Cogfront
