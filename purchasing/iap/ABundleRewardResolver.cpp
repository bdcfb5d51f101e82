/*
 * Turns a purchased product into its offer and hands both to the subclass's two-argument
 * `ApplyReward`, whose result becomes the outcome of the purchase.
 */
#include "purchasing/iap/ABundleRewardResolver.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "purchasing/legacy_offers/IOfferManager.h"

namespace Vesk::Purchasing
{

bool ABundleRewardResolver::ApplyReward(const Engine::Ptr<Engine::Purchasing::Product>& product)
{
    const std::string offerID = product ? product->definition().id : std::string();
    const auto offers = Core::GlobalManager::AGame::Service<Offers::IOfferManager>();
    // Built before the checks so that both failures log the same prefix with the offer ID.
    const std::string failure = Core::LogHeader::Of(*this) + "Unable to apply reward for '" + offerID + "' - ";
    if (!offers)
    {
        VDEBUG_LOG_ERROR(failure + "IOfferManager not found");
        // False means not granted, which leaves the purchase pending instead of losing it.
        return false;
    }
    const auto offer = offers->GetRealCurrencyOffer(offerID);
    if (!offer)
    {
        VDEBUG_LOG_ERROR(failure + "offer definition not found");
        return false;
    }
    return ApplyReward(offer, product);
}

} // namespace Vesk::Purchasing
