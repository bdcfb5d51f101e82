/*
 * Adds the skip-ticket classes to a type registry, each with its base class and a factory. All of
 * it happens in one pass of a single function that keeps no state of its own.
 */
#include "purchasing/skip_tickets/SkipitsTypes.h"

#include <string>

#include "platform/reflection/TypeBuilder.h"
#include "purchasing/skip_tickets/AdvertDisplayWithSkip.h"
#include "purchasing/skip_tickets/SkipitsBubbleController.h"
#include "purchasing/skip_tickets/SkipitsEnabledCondition.h"
#include "purchasing/skip_tickets/SkipitsManager.h"
#include "purchasing/skip_tickets/VideoButtonWithSkip.h"

namespace Vesk::Skipits
{

void RegisterSkipitsTypes(Engine::TypeRegistry& types)
{
    // Names follow the C++ namespaces with dots, so the video button becomes
    // "Vesk.Skipits.View.VideoButtonWithSkip".
    const std::string prefix = "Vesk.Skipits.";
    types.Register<SkipitsConfig>(prefix + "SkipitsConfig").Base<Core::Data::EnhancedScriptableObject>().Factory();
    // Its base is given as MonoBehaviour, so the two interfaces have to be listed for the registry
    // to know of them.
    types.Register<SkipitsManager>(prefix + "SkipitsManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::IDependencyOwner>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<SkipitsBubbleController>(prefix + "SkipitsBubbleController")
        .Base<InfoBubbles::AInfoBubbleController<>>()
        .Factory();
    types.Register<SkipitsEnabledCondition>(prefix + "SkipitsEnabledCondition")
        .Base<Conditions::ABoolCondition>()
        .Factory();
    types.Register<View::AdvertDisplayWithSkip>(prefix + "View.AdvertDisplayWithSkip")
        .Base<UniversalOffers::View::AdvertDisplay>()
        .Factory();
    types.Register<View::VideoButtonWithSkip>(prefix + "View.VideoButtonWithSkip")
        .Base<Adverts::VideoButton>()
        .Factory();
}

} // namespace Vesk::Skipits
