/*
 * Makes the components of the claim window known to the type registry, each under the name that
 * authored prefabs give as their $type, with its base and a factory to create it. Registration has
 * to come before assets that use these names are loaded.
 */
#include "gameplay/claimwindow/ClaimWindowTypes.h"

#include "gameplay/claimwindow/ChestAnimationEvents.h"
#include "gameplay/claimwindow/ClaimWindowController.h"
#include "gameplay/claimwindow/RewardSummaryEffect.h"
#include "gameplay/claimwindow/RewardSummaryRevealController.h"
#include "gameplay/claimwindow/WindowControllerExtended.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterClaimWindowTypes(Engine::TypeRegistry& types)
{
    // The method names are what an animation clip's events give as their function, so renaming one
    // here breaks the authored clips that call it.
    types.Register<ChestAnimationEvents>("Cogfront.ChestAnimationEvents")
        .Base<Engine::MonoBehaviour>()
        .Method("RewardOpened", &ChestAnimationEvents::RewardOpened)
        .Method("RewardVisible", &ChestAnimationEvents::RewardVisible)
        .Method("RewardPopup", &ChestAnimationEvents::RewardPopup)
        .Factory();
    // The registered base is the plain BaseWindowController, not the WindowController template the
    // class derives from.
    types.Register<ClaimWindowController>("Cogfront.ClaimWindowController")
        .Base<Vesk::View::BaseWindowController>()
        .Factory();
    // This component implements the field reader itself, so the interface is listed; the window
    // types override the ReadFields of their base instead.
    types.Register<RewardSummaryEffect>("Cogfront.RewardSummaryEffect")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<RewardSummaryRevealController>("Cogfront.RewardSummaryRevealController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<WindowControllerExtended>("Cogfront.WindowControllerExtended")
        .Base<Vesk::View::BaseWindowController>()
        .Factory();
}

} // namespace Cogfront
