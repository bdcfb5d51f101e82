#include "meta/offerwall/MetaOfferWallTypes.h"

#include "meta/offerwall/OfferWallClaimWindowController.h"
#include "meta/offerwall/OfferWallManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterMetaOfferWallTypes(Engine::TypeRegistry& types)
{
    using namespace Entities::OfferWall;
    types.Register<OfferWallClaimWindowController>("Cogfront.Entities.OfferWall.OfferWallClaimWindowController")
        .Base<Vesk::View::BaseWindowController>()
        .Factory();
    types.Register<OfferWallManager>("Cogfront.Entities.OfferWall.OfferWallManager")
        .Base<Vesk::Adverts::OfferWallUtils::AOfferWallManager>()
        .Factory();
}

} // namespace Cogfront
