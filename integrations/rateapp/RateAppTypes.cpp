/*
 * Enters the rate prompt's types in the type registry under fixed string names, with their bases
 * and interfaces. Within the list a type comes after the bases and interfaces it shares with it,
 * for example ARateAppController before the two controllers built on it.
 */
#include "integrations/rateapp/RateAppTypes.h"

#include "integrations/rateapp/ManualRateAppButton.h"
#include "integrations/rateapp/RateAppConditions.h"
#include "integrations/rateapp/RateAppConfig.h"
#include "integrations/rateapp/RateAppSimpleController.h"
#include "integrations/rateapp/RateAppStarsController.h"
#include "integrations/rateapp/RateAppWithRewardManager.h"
#include "integrations/rateapp/RateStarController.h"
#include "integrations/rateapp/WindowRateAppWithReward.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::RateApp
{

void RegisterRateAppTypes(Engine::TypeRegistry& types)
{
    // Joined with the class name, so RateAppManager is registered as
    // "Vesk.RateApp.RateAppManager". The Cogfront types further down spell out their whole name
    // instead.
    const std::string prefix = "Vesk.RateApp.";
    types.Register<IRateAppManager>(prefix + "IRateAppManager").AsInterface();
    types.Register<RateAppConfig>(prefix + "RateAppConfig").Base<Engine::ScriptableObject>().Factory();
    // The interfaces are named one by one beside the base; AServiceManager, also a C++ base of the
    // class, is not mentioned to the registry.
    types.Register<RateAppManager>(prefix + "RateAppManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<IRateAppManager>()
        .Interface<Loader::IDependencyOwner>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // An abstract class cannot be instantiated, so it gets Abstract where the concrete types get
    // Factory.
    types.Register<ARateAppController>(prefix + "ARateAppController").Base<View::AWindowBehaviour>().Abstract();
    types.Register<RateAppSimpleController>(prefix + "RateAppSimpleController").Base<ARateAppController>().Factory();
    types.Register<RateAppStarsController>(prefix + "RateAppStarsController").Base<ARateAppController>().Factory();
    types.Register<WindowRateAppStarsController>(prefix + "WindowRateAppStarsController")
        .Base<RateAppStarsController>()
        .Factory();
    types.Register<RateStarController>(prefix + "RateStarController").Base<Engine::MonoBehaviour>().Factory();
    types.Register<ManualRateAppButton>(prefix + "ManualRateAppButton").Base<Engine::MonoBehaviour>().Factory();
    types.Register<HasRatedAppCondition>(prefix + "HasRatedAppCondition").Base<Conditions::ABoolCondition>().Factory();
    // Registered through its two interfaces with no Base, unlike the other conditions here, which
    // name ABoolCondition.
    types.Register<NumTimesRateAppShownCondition>(prefix + "NumTimesRateAppShownCondition")
        .Interface<Conditions::ICondition>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // Names only RateAppManager as its base; the interfaces are declared on that entry and not
    // repeated.
    types.Register<Cogfront::RateAppWithRewardManager>("Cogfront.RateAppWithRewardManager")
        .Base<RateAppManager>()
        .Factory();
    types.Register<Cogfront::WindowRateAppWithReward>("Cogfront.WindowRateAppWithReward")
        .Base<WindowRateAppStarsController>()
        .Factory();
    types.Register<Cogfront::RateAppShown>("Cogfront.RateAppShown").Base<Conditions::ABoolCondition>().Factory();
}

} // namespace Vesk::RateApp
