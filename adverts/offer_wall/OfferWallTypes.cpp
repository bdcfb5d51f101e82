#include "adverts/offer_wall/OfferWallTypes.h"

#include "adverts/offer_wall/OfferWallManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Adverts::OfferWallUtils
{

void RegisterOfferWallTypes(Engine::TypeRegistry& types)
{
    const std::string prefix = "Vesk.Adverts.OfferWallUtils.";
    types.Register<IOfferWallManager>(prefix + "IOfferWallManager").AsInterface();
    types.Register<AOfferWallManager>(prefix + "AOfferWallManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<IOfferWallManager>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    types.Register<OfferWallManager>(prefix + "OfferWallManager").Base<AOfferWallManager>().Factory();
}

} // namespace Vesk::Adverts::OfferWallUtils
