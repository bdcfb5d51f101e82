/*
 * Enters the view classes in the type registry, each under its full name with its base and, where
 * instances can be made, a factory. Each entry stands alone, apart from the base it names.
 */
#include "meta/offerviews/OfferViewsTypes.h"

#include "meta/offerviews/CurrencyOfferDisplay.h"
#include "meta/offerviews/OfferControllers.h"
#include "meta/offerviews/OfferDecoratorViews.h"
#include "meta/offerviews/OfferDisplay.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterOfferViewsTypes(Engine::TypeRegistry& types)
{
    // Marked abstract in place of a factory because its pure virtual methods rule out instances.
    // The appliers below name it as their base.
    types.Register<AOfferDecoratorWithContextApplier<>>("Cogfront.AOfferDecoratorWithContextApplier")
        .Base<Engine::MonoBehaviour>()
        .Abstract();
    types.Register<CurrencyOfferDisplay>("Cogfront.CurrencyOfferDisplay")
        .Base<Vesk::UniversalOffers::View::AOfferDisplay<>>()
        .Factory();
    // The base given for an applier is the untyped one. The template level in between, which is
    // typed by context, has no entry here.
    types.Register<FirstTimePurchaseDecoratorApplier>("Cogfront.FirstTimePurchaseDecoratorApplier")
        .Base<AOfferDecoratorWithContextApplier<>>()
        .Factory();
    types.Register<IAPDiscountDecoratorApplier>("Cogfront.IAPDiscountDecoratorApplier")
        .Base<AOfferDecoratorWithContextApplier<>>()
        .Factory();
    types.Register<OfferController>("Cogfront.OfferController")
        .Base<Vesk::UniversalOffers::View::ABaseOfferController<>>()
        .Factory();
    types.Register<OfferDecoratorsController>("Cogfront.OfferDecoratorsController")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    // This covers the default instantiation over IOffer; a display of another TOffer is a separate
    // type and would need its own entry.
    types.Register<OfferDisplay<>>("Cogfront.OfferDisplay")
        .Base<Vesk::UniversalOffers::View::AOfferDisplay<>>()
        .Factory();
    types.Register<PeriodicOfferController>("Cogfront.PeriodicOfferController")
        .Base<Vesk::UniversalOffers::View::ABaseOfferController<>>()
        .Factory();
    types.Register<PriceDecoratorApplier>("Cogfront.PriceDecoratorApplier")
        .Base<AOfferDecoratorWithContextApplier<>>()
        .Factory();
    types.Register<TextDecoratorApplier>("Cogfront.TextDecoratorApplier")
        .Base<AOfferDecoratorWithContextApplier<>>()
        .Factory();
    types.Register<UniversalVisualDecoratorApplier>("Cogfront.UniversalVisualDecoratorApplier")
        .Base<AOfferDecoratorWithContextApplier<>>()
        .Factory();
}

} // namespace Cogfront
