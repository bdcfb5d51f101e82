/*
 * Enters the offer views in the type registry under their full dotted names, each with
 * AViewBehaviour as its base. The two displays get a factory, while the two class templates are
 * marked abstract.
 */
#include "purchasing/offers/views/OfferViewTypes.h"

#include <string>

#include "platform/reflection/TypeBuilder.h"
#include "purchasing/offers/views/ABaseOfferController.h"
#include "purchasing/offers/views/AOfferDisplay.h"
#include "purchasing/offers/views/AdvertDisplay.h"
#include "purchasing/offers/views/ProductPriceDisplay.h"

namespace Vesk::UniversalOffers::View
{

void RegisterOfferViewTypes(Engine::TypeRegistry& types)
{
    const std::string prefix = "Vesk.UniversalOffers.View.";
    // The default instantiation stands for the template, so the registered name carries no
    // template arguments.
    types.Register<ABaseOfferController<>>(prefix + "ABaseOfferController")
        .Base<Vesk::View::AViewBehaviour>()
        .Abstract();
    types.Register<AOfferDisplay<>>(prefix + "AOfferDisplay").Base<Vesk::View::AViewBehaviour>().Abstract();
    types.Register<AdvertDisplay>(prefix + "AdvertDisplay").Base<Vesk::View::AViewBehaviour>().Factory();
    types.Register<ProductPriceDisplay>(prefix + "ProductPriceDisplay").Base<Vesk::View::AViewBehaviour>().Factory();
}

} // namespace Vesk::UniversalOffers::View
