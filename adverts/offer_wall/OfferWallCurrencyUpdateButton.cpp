/*
 * Claims a received reward first and lets the result decide whether it is shown, in a window or as
 * animations on the updated displays.
 */
#include "adverts/offer_wall/OfferWallCurrencyUpdateButton.h"

#include "core/globalmanager/AGame.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Vesk::Adverts::OfferWallUtils
{

void OfferWallCurrencyUpdateButton::OnRewardReceived(const RewardPtr& rewardInstance)
{
    SetState(BtnState::Idle);
    const Engine::Ptr<UpdateList> updated = ClaimRewardSilently(rewardInstance);
    if (!updated)
        return;
    Engine::Ptr<Vesk::View::WindowManager> windows;
    // Without a window manager the condition fails too, and control goes on to the animations, so
    // the grant is still shown.
    if (ClaimRewardWindow && Vesk::Core::GlobalManager::AGame::TryGetService<Vesk::View::WindowManager>(windows))
    {
        windows->OpenWindowOnRoot(ClaimRewardWindow, Engine::Any(rewardInstance));
        return;
    }
    for (const auto& display : *updated)
        if (display)
            display->Animate(std::optional<Engine::Vector3>(Engine::Vector3(0, 0, 30)), 0.0f);
}

} // namespace Vesk::Adverts::OfferWallUtils
