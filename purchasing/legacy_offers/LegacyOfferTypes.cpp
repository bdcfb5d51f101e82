/*
 * Describes the types of the older offer model to the type registry: a literal name for each, its
 * base and interfaces, and a factory for the concrete ones. The entries run from offer instances
 * through definitions and generators to the manager. Within each group, a base or interface
 * belonging to this model is registered before the types that name it, and a new entry should keep
 * to that order.
 */
#include "purchasing/legacy_offers/LegacyOfferTypes.h"

#include "data/serialization/JsonContractAttribute.h"
#include "data/serialization/JsonTypeNameAttribute.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/MonoBehaviour.h"
#include "purchasing/legacy_offers/ABasicOfferGenerator.h"
#include "purchasing/legacy_offers/AIAPOfferGenerator.h"
#include "purchasing/legacy_offers/AVirtualCurrencyOfferGenerator.h"
#include "purchasing/legacy_offers/BaseOfferManager.h"
#include "purchasing/legacy_offers/VirtualCurrencyOfferInstance.h"
#include "rewards/core/IRewardComparable.h"

namespace Vesk::Offers
{

void RegisterLegacyOfferTypes(Engine::TypeRegistry& types)
{
    using namespace Definitions;
    using namespace Generators;
    using Rewards::Interface::IRewardDefinition;
    using Rewards::Interface::IRewardInstance;
    using Rewards::Interface::IRewardInstanceHolder;

    // The name is a literal, so renaming the C++ type does not change it; code that finds types by
    // name depends on the text here.
    types.Register<IOfferInstance>("Vesk.Offers.IOfferInstance").AsInterface().Interface<IRewardInstanceHolder>();
    types.Register<IVirtualCurrencyOfferInstance>("Vesk.Offers.IVirtualCurrencyOfferInstance")
        .AsInterface()
        .Interface<IOfferInstance>();
    // This entry carries both a JSON type name and a JSON contract built from the class. The
    // virtual-currency instance below declares a contract of its own.
    types.Register<OfferInstance>("Vesk.Offers.OfferInstance")
        .Interface<IOfferInstance>()
        .Interface<Rewards::Comparing::IRewardComparable>()
        .Factory()
        .Attribute(Serialization::JsonTypeNameAttribute("OfferInstance"))
        .Attribute(Serialization::JsonContractAttribute::Of<OfferInstance>());
    types.Register<VirtualCurrencyOfferInstance>("Vesk.Offers.VirtualCurrencyOfferInstance")
        .Base<OfferInstance>()
        .Interface<IVirtualCurrencyOfferInstance>()
        .Factory()
        .Attribute(Serialization::JsonContractAttribute::Of<VirtualCurrencyOfferInstance>());

    types.Register<IOfferDefinition>("Vesk.Offers.Definitions.IOfferDefinition")
        .AsInterface()
        .Interface<IRewardDefinition>();
    types.Register<IVirtualCurrencyOfferDefinition>("Vesk.Offers.Definitions.IVirtualCurrencyOfferDefinition")
        .AsInterface()
        .Interface<IOfferDefinition>();
    // Marked abstract and given no factory: the constructors are protected, so only derived offers
    // can be made. The field reader interface is named once here, and the concrete definitions
    // below reach it through their base.
    types.Register<AOfferDefinition>("Vesk.Offers.Definitions.AOfferDefinition")
        .Interface<IOfferDefinition>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    types.Register<IAPOfferDefinition>("Vesk.Offers.Definitions.IAPOfferDefinition").Base<AOfferDefinition>().Factory();
    types.Register<AVirtualCurrencyOfferDefinition>("Vesk.Offers.Definitions.AVirtualCurrencyOfferDefinition")
        .Base<AOfferDefinition>()
        .Interface<IVirtualCurrencyOfferDefinition>()
        .Abstract();
    types.Register<VirtualCurrencyOfferDefinition>("Vesk.Offers.Definitions.VirtualCurrencyOfferDefinition")
        .Base<AVirtualCurrencyOfferDefinition>()
        .Factory();

    // The two kind interfaces stand apart from the generator base class. A generator held by its
    // base pointer is therefore tested for a kind with a cast across to the interface, as the
    // manager does in its lookups by kind.
    types.Register<IIAPOfferGenerator>("Vesk.Offers.Generators.IIAPOfferGenerator").AsInterface();
    types.Register<IVirtualCurrencyOfferGenerator>("Vesk.Offers.Generators.IVirtualCurrencyOfferGenerator")
        .AsInterface();
    // Root of the generator entries: the classes below lead back to it through their bases, which
    // lets the manager hold them all in lists of one pointer type.
    types.Register<ABaseOfferGenerator>("Vesk.Offers.Generators.ABaseOfferGenerator")
        .Base<Core::Data::EnhancedScriptableObject>()
        .Abstract();
    types.Register<AOfferGenerator>("Vesk.Offers.Generators.AOfferGenerator").Base<ABaseOfferGenerator>().Abstract();
    types.Register<AIAPOfferGenerator>("Vesk.Offers.Generators.AIAPOfferGenerator")
        .Base<AOfferGenerator>()
        .Interface<IIAPOfferGenerator>()
        .Abstract();
    types.Register<IAPOfferGenerator>("Vesk.Offers.Generators.IAPOfferGenerator").Base<AIAPOfferGenerator>().Factory();
    types.Register<AVirtualCurrencyOfferGenerator>("Vesk.Offers.Generators.AVirtualCurrencyOfferGenerator")
        .Base<AOfferGenerator>()
        .Interface<IVirtualCurrencyOfferGenerator>()
        .Abstract();
    types.Register<VirtualCurrencyOfferGenerator>("Vesk.Offers.Generators.VirtualCurrencyOfferGenerator")
        .Base<AVirtualCurrencyOfferGenerator>()
        .Factory();
    // Names both kind interfaces, so one generator of this type can answer the manager's
    // real-money lookup as well as its exchange lookup.
    types.Register<ABasicOfferGenerator>("Vesk.Offers.Generators.ABasicOfferGenerator")
        .Base<AOfferGenerator>()
        .Interface<IIAPOfferGenerator>()
        .Interface<IVirtualCurrencyOfferGenerator>()
        .Abstract();
    // The concrete form adds the authored exchange list to the real-money list it inherits, and
    // can be created through its factory.
    types.Register<BasicOfferGenerator>("Vesk.Offers.Generators.BasicOfferGenerator")
        .Base<ABasicOfferGenerator>()
        .Factory();

    types.Register<IOfferManager>("Vesk.Offers.IOfferManager").AsInterface();
    // The class derives directly from Core::AServiceManager<IOfferManager>, but the entry names
    // MonoBehaviour as its base; that template layer gets no entry of its own here.
    types.Register<BaseOfferManager>("Vesk.Offers.BaseOfferManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<IOfferManager>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Vesk::Offers
