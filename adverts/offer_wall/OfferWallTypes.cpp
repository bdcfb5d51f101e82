/*
 * Enters the offer-wall interface, its abstract bases and the concrete classes in the type
 * registry, each under its full name and linked to its base; only the concrete classes get a
 * factory.
 */
#include "adverts/offer_wall/OfferWallTypes.h"

#include "adverts/offer_wall/OfferWallCurrencyUpdateButton.h"
#include "adverts/offer_wall/OfferWallManager.h"
#include "adverts/offer_wall/OpenOfferWallButton.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Adverts::OfferWallUtils
{

void RegisterOfferWallTypes(Engine::TypeRegistry& types)
{
    // The registered names are plain strings, so renaming a C++ class or namespace does not change
    // them.
    const std::string prefix = "Vesk.Adverts.OfferWallUtils.";
    types.Register<IOfferWallManager>(prefix + "IOfferWallManager").AsInterface();
    types.Register<AOfferWallManager>(prefix + "AOfferWallManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<IOfferWallManager>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    // Names only its base; the service and field-reader interfaces are declared on
    // AOfferWallManager above.
    types.Register<OfferWallManager>(prefix + "OfferWallManager").Base<AOfferWallManager>().Factory();
    types.Register<AOfferWallCurrencyUpdateButton>(prefix + "AOfferWallCurrencyUpdateButton")
        .Base<Vesk::View::AViewBehaviour>()
        .Abstract();
    types.Register<OfferWallCurrencyUpdateButton>(prefix + "OfferWallCurrencyUpdateButton")
        .Base<AOfferWallCurrencyUpdateButton>()
        .Factory();
    types.Register<OpenOfferWallButton>(prefix + "OpenOfferWallButton")
        .Base<Vesk::View::ParentViewBehaviour>()
        .Factory();
}

} // namespace Vesk::Adverts::OfferWallUtils
