/*
 * Decides which offer better fits a wanted currency amount, keeping the winner's reward in
 * bestAmount so that successive calls to Challenge can run along a list.
 */
#include "purchasing/legacy_offers/AOfferGenerator.h"

namespace Vesk::Offers::Generators
{

bool AOfferGenerator::Challenge(const OfferPtr& offer, const AmountPtr& currencyAmount, AmountPtr& bestAmount)
{
    if (!offer || !currencyAmount)
        return false;
    AmountPtr amount;
    // An offer that fails here leaves bestAmount as it was.
    if (!offer->TryGetRewardWithDefinition(currencyAmount->CurrencyDefinition(), amount) || !amount)
        return false;
    bool replaces = !bestAmount;
    if (!replaces)
    {
        // With 100 wanted, 80 replaces 60, 150 replaces 80 because it covers, 120 replaces 150 as
        // the smaller cover, and a later 90 loses. Strict comparisons keep the earlier of equals.
        const bool bestCovers = bestAmount->CompareTo(currencyAmount.get()) >= 0;
        if (amount->CompareTo(currencyAmount.get()) < 0)
            replaces = !bestCovers && amount->CompareTo(bestAmount.get()) > 0;
        else
            replaces = !bestCovers || amount->CompareTo(bestAmount.get()) < 0;
    }
    if (replaces)
        bestAmount = std::move(amount);
    return replaces;
}

AOfferGenerator::OfferPtr AOfferGenerator::GetClosestOffer(const OfferPtr& offer1, const OfferPtr& offer2,
                                                           const AmountPtr& currencyAmount)
{
    AmountPtr bestAmount;
    OfferPtr best = Challenge(offer1, currencyAmount, bestAmount) ? offer1 : nullptr;
    return Challenge(offer2, currencyAmount, bestAmount) ? offer2 : best;
}

} // namespace Vesk::Offers::Generators
