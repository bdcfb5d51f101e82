/*
 * Registers the battle pass track view and the sale trigger module under their full names, each
 * with its base type and a factory.
 */
#include "liveops/purchasing/SeasonPurchaseTypes.h"

#include "data/serialization/JsonContractAttribute.h"
#include "liveops/purchasing/BattlePassTrackController.h"
#include "liveops/purchasing/SaleTriggerSeasonModule.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Seasonality
{

void RegisterSeasonPurchaseTypes(Engine::TypeRegistry& types)
{
    using Serialization::JsonContractAttribute;
    types.Register<BattlePassTrackController>("Vesk.Seasonality.BattlePassTrackController")
        .Base<View::AViewBehaviour>()
        .Factory();
    // Unlike the view above, this type describes its data for JSON, so it also gets a contract;
    // its second base is listed as an interface.
    types.Register<SaleTriggerSeasonModule>("Vesk.Seasonality.SaleTriggerSeasonModule")
        .Base<TimedSeasonModule>()
        .Interface<UniversalOffers::TriggeredSales::ISaleTriggerOwner>()
        .Factory()
        .Attribute(JsonContractAttribute::Of<SaleTriggerSeasonModule>());
}

} // namespace Vesk::Seasonality
