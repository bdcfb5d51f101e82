/*
 * While enabled, forwards clicks on the sibling button to the first ApplovinMaxAdverts that the
 * advert service holds, asking it to show the consent flow.
 */
#include "adverts/networks/ApplovinShowCMPButton.h"

#include "adverts/core/IAds.h"
#include "adverts/networks/ApplovinMaxAds.h"
#include "core/globalmanager/AGame.h"
#include "platform/ui/Button.h"

namespace Vesk::Adverts::ApplovinMaxAds
{

void ApplovinShowCMPButton::OnEnable()
{
    if (auto button = GetComponent<Engine::Button>(); Engine::IsAlive(button))
        button->onClick().AddListener(_onClick);
}

void ApplovinShowCMPButton::OnDisable()
{
    if (auto button = GetComponent<Engine::Button>())
        button->onClick().RemoveListener(_onClick);
}

void ApplovinShowCMPButton::OnClicked()
{
    Engine::Ptr<IAds> ads;
    // A click before the service is registered, or with no such network in it, is silently
    // ignored.
    if (!Vesk::Core::GlobalManager::AGame::TryGetService<IAds>(ads))
        return;
    if (auto network = ads->GetFirstAdvert<ApplovinMaxAdverts>())
        network->ShowCmpFlow();
}

} // namespace Vesk::Adverts::ApplovinMaxAds
