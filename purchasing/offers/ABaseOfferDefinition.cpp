/*
 * Replaces a null price record with a fresh one at construction, which lets the header's getters
 * dereference the record without checking it.
 */
#include "purchasing/offers/ABaseOfferDefinition.h"

namespace Vesk::UniversalOffers::Definitions
{

ABaseOfferDefinition::ABaseOfferDefinition(std::string offerID,
                                           Engine::Ptr<Vesk::UniversalOffers::PricingData> pricingData,
                                           AvailabilityFunc availabilityFunc)
    : _OfferID(std::move(offerID)),
      _PricingData(pricingData ? std::move(pricingData) : std::make_shared<Vesk::UniversalOffers::PricingData>()),
      _BaseAvailabilityFunc(std::move(availabilityFunc))
{
}

} // namespace Vesk::UniversalOffers::Definitions
