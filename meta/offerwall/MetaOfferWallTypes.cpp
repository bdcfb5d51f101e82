/*
 * Adds four offer-wall classes to the type registry, each under its full dotted name, with its
 * base class and a factory.
 */
#include "meta/offerwall/MetaOfferWallTypes.h"

#include "meta/offerwall/OfferWallClaimWindowController.h"
#include "meta/offerwall/OfferWallDisplay.h"
#include "meta/offerwall/OfferWallManager.h"
#include "meta/offerwall/ShowOfferWallMessageTask.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterMetaOfferWallTypes(Engine::TypeRegistry& types)
{
    using namespace Entities::OfferWall;
    // The dotted name is a plain string, so renaming or moving the class leaves it unchanged. The
    // base given is BaseWindowController, while the class itself derives from a WindowController
    // template instance.
    types.Register<OfferWallClaimWindowController>("Cogfront.Entities.OfferWall.OfferWallClaimWindowController")
        .Base<Vesk::View::BaseWindowController>()
        .Factory();
    types.Register<OfferWallDisplay>("Cogfront.Entities.OfferWall.OfferWallDisplay")
        .Base<Vesk::View::AViewBehaviour>()
        .Factory();
    types.Register<OfferWallManager>("Cogfront.Entities.OfferWall.OfferWallManager")
        .Base<Vesk::Adverts::OfferWallUtils::AOfferWallManager>()
        .Factory();
    types.Register<ShowOfferWallMessageTask>("Cogfront.Entities.OfferWall.ShowOfferWallMessageTask")
        .Base<Vesk::TaskQueue::AQueueableTask>()
        .Factory();
}

} // namespace Cogfront
