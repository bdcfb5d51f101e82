/*
 * Enters the currency view classes in the type registry under their full dotted names, each with
 * its direct base class.
 */
#include "currency/displays/CurrencyDisplaysTypes.h"

#include "currency/displays/CurrencyController.h"
#include "currency/displays/CurrencyDefinitionDisplay.h"
#include "currency/displays/CurrencyDisplayFillAnimation.h"
#include "currency/displays/CurrencyDisplayPunch.h"
#include "currency/displays/CurrencyDisplayWithTotalAmount.h"
#include "currency/displays/GlobalCurrencyController.h"
#include "currency/displays/PurchaseWithCurrencyButton.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::CurrencySystem::View
{

// A new display or controller class needs its own entry here. The concrete classes get a Factory,
// while the two bases ABaseCurrencyDisplay and ACurrencyController are marked Abstract instead.
// Both stand ahead of the classes derived from them, and CurrencyDisplay ahead of
// CurrencyDisplayWithTotalAmount. The view and MonoBehaviour bases are named here but not
// registered by this function.
void RegisterCurrencyDisplaysTypes(Engine::TypeRegistry& types)
{
    // Ends with a dot, so a class name can be appended as it is: "Vesk.CurrencySystem.View." and
    // "CurrencyDisplay" give "Vesk.CurrencySystem.View.CurrencyDisplay". The names are plain
    // strings, so renaming a C++ class does not change them.
    const std::string prefix = "Vesk.CurrencySystem.View.";
    types.Register<ABaseCurrencyDisplay>(prefix + "ABaseCurrencyDisplay").Base<Vesk::View::AViewBehaviour>().Abstract();
    types.Register<CurrencyDefinitionDisplay>(prefix + "CurrencyDefinitionDisplay")
        .Base<ABaseCurrencyDisplay>()
        .Factory();
    types.Register<CurrencyDisplay>(prefix + "CurrencyDisplay").Base<ABaseCurrencyDisplay>().Factory();
    types.Register<CurrencyDisplayWithTotalAmount>(prefix + "CurrencyDisplayWithTotalAmount")
        .Base<CurrencyDisplay>()
        .Factory();
    types.Register<ACurrencyController>(prefix + "ACurrencyController")
        .Base<Vesk::View::ParentViewBehaviour>()
        .Abstract();
    types.Register<CurrencyController>(prefix + "CurrencyController").Base<ACurrencyController>().Factory();
    types.Register<GlobalCurrencyController>(prefix + "GlobalCurrencyController").Base<ACurrencyController>().Factory();
    types.Register<PurchaseWithCurrencyButton>(prefix + "PurchaseWithCurrencyButton")
        .Base<Vesk::View::AViewBehaviour>()
        .Factory();
    types.Register<CurrencyDisplayPunch>(prefix + "CurrencyDisplayPunch").Base<Engine::MonoBehaviour>().Factory();
    types.Register<CurrencyDisplayFillAnimation>(prefix + "CurrencyDisplayFillAnimation")
        .Base<Vesk::View::AViewBehaviour>()
        .Factory();
}

} // namespace Vesk::CurrencySystem::View
