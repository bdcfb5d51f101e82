#include "gameplay/claimwindow/ClaimWindowTypes.h"

#include "gameplay/claimwindow/ChestAnimationEvents.h"
#include "gameplay/claimwindow/ClaimWindowController.h"
#include "gameplay/claimwindow/RewardSummaryRevealController.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterClaimWindowTypes(Engine::TypeRegistry& types)
{
    types.Register<ChestAnimationEvents>("Cogfront.ChestAnimationEvents")
        .Base<Engine::MonoBehaviour>()
        .Method("RewardOpened", &ChestAnimationEvents::RewardOpened)
        .Method("RewardVisible", &ChestAnimationEvents::RewardVisible)
        .Method("RewardPopup", &ChestAnimationEvents::RewardPopup)
        .Factory();
    types.Register<ClaimWindowController>("Cogfront.ClaimWindowController")
        .Base<Vesk::View::BaseWindowController>()
        .Factory();
    types.Register<RewardSummaryRevealController>("Cogfront.RewardSummaryRevealController")
        .Base<Engine::MonoBehaviour>()
        .Factory();
}

} // namespace Cogfront
