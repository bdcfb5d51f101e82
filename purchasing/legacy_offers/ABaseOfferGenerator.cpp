/*
 * Runs the base class's start of play mode, then lets the generator update its offers.
 */
#include "purchasing/legacy_offers/ABaseOfferGenerator.h"

namespace Vesk::Offers::Generators
{

void ABaseOfferGenerator::PlayModeStarted()
{
    EnhancedScriptableObject::PlayModeStarted();
    UpdateOffers();
}

} // namespace Vesk::Offers::Generators
