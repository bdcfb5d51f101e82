/*
 * Hands a delivered product's ID to the special offers manager and returns its answer; the offer
 * running at the moment plays no part in the choice made here.
 */
#include "purchasing/special_offers/SpecialOfferRewardResolver.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "purchasing/special_offers/ASpecialOffersManager.h"

namespace Vesk::SpecialOffers
{

bool SpecialOfferRewardResolver::ApplyReward(const Engine::Ptr<Engine::Purchasing::Product>& product)
{
    // Checked first because both the log line and the grant read the product's definition.
    if (!product)
        return false;
    const auto manager = Core::GlobalManager::AGame::Service<ASpecialOffersManager>();
    if (!manager)
    {
        VDEBUG_LOG_ERROR("[SpecialOfferRewardResolver] No special offers manager: product " + product->definition().id +
                         " stays pending");
        return false;
    }
    return manager->GrantOfferRewards(product->definition().id);
}

} // namespace Vesk::SpecialOffers
