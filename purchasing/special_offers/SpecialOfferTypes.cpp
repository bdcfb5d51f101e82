/*
 * Tells the type registry the names, bases, interfaces and JSON contracts of the special offer
 * types. Reading a saved record depends on it, since the running pack is held there through an
 * interface and is dropped when its concrete type is not registered. It therefore has to run
 * before such a record is read.
 */
#include "purchasing/special_offers/SpecialOfferTypes.h"

#include "data/serialization/JsonContractAttribute.h"
#include "data/serialization/JsonTypeNameAttribute.h"
#include "platform/reflection/TypeBuilder.h"
#include "purchasing/special_offers/ASpecialOfferRewardsDisplay.h"
#include "purchasing/special_offers/ASpecialOffersManager.h"
#include "purchasing/special_offers/ShopSpecialOfferDisplay.h"
#include "purchasing/special_offers/SpecialOfferButton.h"
#include "purchasing/special_offers/SpecialOfferDefinition.h"
#include "purchasing/special_offers/SpecialOfferDisplay.h"
#include "purchasing/special_offers/SpecialOfferRewardPack.h"
#include "purchasing/special_offers/SpecialOfferRewardResolver.h"

namespace Vesk::SpecialOffers
{

void RegisterSpecialOfferTypes(Engine::TypeRegistry& types)
{
    // The prefix goes into the registered names alone; the pack's JSON type name below is written
    // without it.
    const std::string prefix = "Vesk.SpecialOffers.";
    types.Register<ISpecialOfferDefinition>(prefix + "ISpecialOfferDefinition").AsInterface();
    types.Register<ISpecialOfferRewardPack>(prefix + "ISpecialOfferRewardPack").AsInterface();
    types.Register<ISpecialOffersSO>(prefix + "ISpecialOffersSO").AsInterface();
    types.Register<SpecialOfferDefinition>(prefix + "SpecialOfferDefinition")
        .Base<Rewards::ARewardDefinition>()
        .Interface<ISpecialOfferDefinition>()
        .Factory();
    // The pack needs a JSON type name because the record holds it as an ISpecialOfferRewardPack,
    // which does not say what object to make. Changing the name would make packs already saved
    // under the old one unreadable, and they would be dropped.
    types.Register<SpecialOfferRewardPack>(prefix + "SpecialOfferRewardPack")
        .Interface<ISpecialOfferRewardPack>()
        .Factory()
        .Attribute(Serialization::JsonTypeNameAttribute("SpecialOfferRewardPack"))
        .Attribute(Serialization::JsonContractAttribute::Of<SpecialOfferRewardPack>());
    types.Register<SpecialOfferRewardResolver>(prefix + "SpecialOfferRewardResolver")
        .Base<Purchasing::RewardlessPurchaseResolver>()
        .Factory();
    // Unlike the pack, the record has a contract but no JSON type name of its own.
    types.Register<SpecialOffersSO>(prefix + "SpecialOffersSO")
        .Interface<ISpecialOffersSO>()
        .Factory()
        .Attribute(Serialization::JsonContractAttribute::Of<SpecialOffersSO>());
    // Abstract types are registered without a factory, as they cannot be created themselves.
    types.Register<ASpecialOffersManager>(prefix + "ASpecialOffersManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    types.Register<Impl::ASpecialOfferRewardsDisplay>(prefix + "Impl.ASpecialOfferRewardsDisplay")
        .Base<Engine::MonoBehaviour>()
        .Abstract();
    types.Register<Impl::SpecialOfferButton>(prefix + "Impl.SpecialOfferButton")
        .Base<View::ParentViewBehaviour>()
        .Factory();
    types.Register<Impl::Display::SpecialOfferDisplay>(prefix + "Impl.Display.SpecialOfferDisplay")
        .Base<View::AViewBehaviour>()
        .Factory();
    types.Register<Impl::Display::ShopSpecialOfferDisplay>(prefix + "Impl.Display.ShopSpecialOfferDisplay")
        .Base<View::AViewBehaviour>()
        .Factory();
}

} // namespace Vesk::SpecialOffers
