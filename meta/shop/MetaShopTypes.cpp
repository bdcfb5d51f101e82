/*
 * Enters the shop's types in the type registry, each under a string name and with a base type,
 * plus the interfaces some of them implement. The concrete types also get a factory, while the two
 * abstract ones are marked as such and get none.
 */
#include "meta/shop/MetaShopTypes.h"

#include "meta/shop/CurrencyShopContextTranslator.h"
#include "meta/shop/OfferScrollCellView.h"
#include "meta/shop/OfferScrollerController.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/ShopScreenController.h"
#include "meta/shop/ShopTabController.h"
#include "meta/shop/ShopViews.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterMetaShopTypes(Engine::TypeRegistry& types)
{
    types.Register<AOpenShopWindowButton>("Cogfront.AOpenShopWindowButton")
        .Base<Vesk::View::AViewBehaviour>()
        .Abstract();
    types.Register<AShopOpenContext>("Cogfront.AShopOpenContext").Base<Engine::Object>().Abstract();
    types.Register<CurrencyShopContextTranslator>("Cogfront.CurrencyShopContextTranslator")
        .Base<Engine::ScriptableObject>()
        .Factory();
    types.Register<DiamondsDoubleOfferListener>("Cogfront.DiamondsDoubleOfferListener")
        .Base<Vesk::View::AViewBehaviour>()
        .Factory();
    types.Register<OfferScrollCellView>("Cogfront.OfferScrollCellView").Base<Engine::MonoBehaviour>().Factory();
    // The class also implements IRecyclingListCellSource, which is not listed here: the controller
    // hands itself to its list directly in Awake.
    types.Register<OfferScrollerController>("Cogfront.OfferScrollerController")
        .Base<Vesk::View::AViewBehaviour>()
        .Factory();
    types.Register<ShopConfig>("Cogfront.ShopConfig").Base<Engine::ScriptableObject>().Factory();
    // In C++ the direct base is the template ALoadableServiceManager<ShopManager>; the registry is
    // given MonoBehaviour as the base, with ILoadable and IAssetFieldReader listed as interfaces.
    types.Register<ShopManager>("Cogfront.ShopManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Vesk::Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // Its base is the abstract context registered above, so a field of that type, such as the one
    // in CurrencyShopLink, can hold it.
    types.Register<ShopOpenSectionContext>("Cogfront.ShopOpenSectionContext")
        .Base<AShopOpenContext>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<ShopPanelController>("Cogfront.ShopPanelController")
        .Base<Vesk::View::ParentViewBehaviour>()
        .Factory();
    types.Register<ShopScreenController>("Cogfront.ShopScreenController").Base<ScreenController>().Factory();
    types.Register<ShopSectionController>("Cogfront.ShopSectionController")
        .Base<Vesk::View::ParentViewBehaviour>()
        .Factory();
    types.Register<ShopTabController>("Cogfront.ShopTabController").Base<Vesk::View::AViewBehaviour>().Factory();
    types.Register<ShopUnlockedRequirement>("Cogfront.ShopUnlockedRequirement")
        .Base<Vesk::Unlockables::ABoolRequirement>()
        .Factory();
}

} // namespace Cogfront
