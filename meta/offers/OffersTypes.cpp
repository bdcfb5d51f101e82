#include "meta/offers/OffersTypes.h"

#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "data/variables/AVariable.h"
#include "meta/offers/OfferPurchaseResetVariable.h"
#include "meta/offers/PurchasedOfferCounterVariable.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterOffersTypes(Engine::TypeRegistry& types)
{
    using Vesk::DataStructures::Variables::AVariable;
    using Vesk::Saving::DataContainers::IPersistentDataContainer;
    types.Register<PurchasedOfferCounterVariable>("Cogfront.PurchasedOfferCounterVariable")
        .Base<AVariable<>>()
        .Interface<IPersistentDataContainer>()
        .Factory();
    types.Register<OfferPurchaseResetVariable>("Cogfront.OfferPurchaseResetVariable")
        .Base<AVariable<>>()
        .Interface<IPersistentDataContainer>()
        .Factory();
}

} // namespace Cogfront
