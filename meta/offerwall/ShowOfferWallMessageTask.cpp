/*
 * Looks through the advert service's networks for Tapjoy and asks its offer wall to show the
 * message variant. A missing service, network or matching wall is no error: the task completes all
 * the same.
 */
#include "meta/offerwall/ShowOfferWallMessageTask.h"

#include "adverts/core/IAds.h"
#include "adverts/networks/TapjoyAds.h"
#include "core/globalmanager/AGame.h"

namespace Cogfront::Entities::OfferWall
{

Engine::Task<> ShowOfferWallMessageTask::Execute(Engine::CancellationToken cancellationToken)
{
    static_cast<void>(cancellationToken);
    Engine::Ptr<Vesk::Adverts::IAds> ads;
    if (!Vesk::Core::GlobalManager::AGame::TryGetService(ads) || !ads)
        return Engine::Task<>::CompletedTask();
    for (const auto& advert : ads->GetAdverts())
    {
        // The cast gives null for other networks, which are passed over.
        const auto network = std::dynamic_pointer_cast<Vesk::Adverts::TapjoyAds::TapjoyAdverts>(advert);
        if (!Engine::IsAlive(network))
            continue;
        if (const auto wall =
                std::dynamic_pointer_cast<Vesk::Adverts::TapjoyAds::TapjoyOfferWallAds>(network->OfferWall()))
        {
            static_cast<void>(wall->IsMessageVariantReady());
            wall->ShowMessageVariantIfReady(std::string());
        }
        // Stops at the first live Tapjoy network, even if its offer wall was of another type and
        // nothing was shown.
        break;
    }
    return Engine::Task<>::CompletedTask();
}

} // namespace Cogfront::Entities::OfferWall
