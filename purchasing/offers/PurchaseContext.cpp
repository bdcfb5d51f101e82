/*
 * Makes a new context on each call, so callers share no state.
 */
#include "purchasing/offers/PurchaseContext.h"

namespace Vesk::UniversalOffers
{

Engine::Ptr<PurchaseContext> PurchaseContext::GetDefaultContext()
{
    return Engine::MakeObject<PurchaseContext>("Undefined");
}

} // namespace Vesk::UniversalOffers
