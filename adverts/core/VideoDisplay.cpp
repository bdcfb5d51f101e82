/*
 * Reduces the disabled flag, the network state and the advert service's answer to one AdvertState
 * and applies it to the visual by name. Showing subscribes to availability reports and computes
 * the state at once, as reports are not followed while hidden; each report recomputes it until
 * hiding unsubscribes.
 */
#include "adverts/core/VideoDisplay.h"

#include "adverts/core/IAds.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/runtime/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"

namespace Vesk::Adverts
{

using Vesk::Core::GlobalManager::AGame;

const char* AdvertStateName(AdvertState state)
{
    switch (state)
    {
    case AdvertState::Unavailable:
        return "Unavailable";
    case AdvertState::Loading:
        return "Loading";
    case AdvertState::Ready:
        return "Ready";
    case AdvertState::Disabled:
        return "Disabled";
    }
    // Reached only by a value cast from outside the enum.
    return "Unavailable";
}

void VideoDisplay::SetIsDisabled(bool value)
{
    if (_isDisabled == value)
        return;
    _isDisabled = value;
    UpdateState();
}

void VideoDisplay::UpdateState()
{
    Engine::Ptr<IAds> ads;
    // The service test must come first, as ads is usable only when it succeeds.
    const bool ready =
        AGame::TryGetService<IAds>(ads) && ads->IsRewardedVideoReady() && !ads->IsRewardedVideoTurnedOff();
    UpdateState(ready);
}

void VideoDisplay::UpdateState(bool ready)
{
    // The order decides: a disabled display stays Disabled even offline, and a ready video without
    // network is Unavailable. Loading remains for an enabled display that is online but not ready.
    AdvertState state = AdvertState::Loading;
    if (_isDisabled)
        state = AdvertState::Disabled;
    else if (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable)
        state = AdvertState::Unavailable;
    else if (ready)
        state = AdvertState::Ready;
    // Stored before the visual is looked up, so CurrentState is right even when no visual is set.
    _currentState = state;

    if (const auto visual = m_AvailabilityState.lock(); Engine::IsAlive(visual))
    {
        visual->ApplyState(std::string(AdvertStateName(state)));
        return;
    }
    const Engine::Ptr<Engine::Transform> parent = transform()->parent();
    VDEBUG_LOG_WARNING("Availability state display not set on -> " + gameObject()->Name() + " with parent -> " +
                       (parent ? parent->gameObject()->Name() : std::string("none")));
}

Engine::Signal<bool>::Callback VideoDisplay::AvailabilityListener()
{
    return Engine::Signal<bool>::Callback::Bind(this, &VideoDisplay::OnAvailabilityChanged);
}

void VideoDisplay::OnShow()
{
    Vesk::View::AViewBehaviour::OnShow();
    Engine::Ptr<IAds> ads;
    // Before the advert service exists nothing is ready; the display follows it from its next show.
    if (AGame::TryGetService<IAds>(ads))
    {
        ads->OnRewardedVideoAvailabilityChangeSignal().AddListener(AvailabilityListener());
        // Kept so that OnHide unsubscribes from this same service, even if another is registered
        // by then.
        _followedAds = ads;
    }
    UpdateState();
}

void VideoDisplay::OnHide()
{
    Vesk::View::AViewBehaviour::OnHide();
    if (const Engine::Ptr<IAds> ads = _followedAds.lock())
        ads->OnRewardedVideoAvailabilityChangeSignal().RemoveListener(AvailabilityListener());
    _followedAds.reset();
}

void VideoDisplay::OnAvailabilityChanged(bool available)
{
    if (!available)
    {
        UpdateState(false);
        return;
    }
    Engine::Ptr<IAds> ads;
    // The report itself counts as ready; only a service that has turned rewarded videos off
    // overrules it. With no service found, the report stands.
    UpdateState(!(AGame::TryGetService<IAds>(ads) && ads->IsRewardedVideoTurnedOff()));
}

} // namespace Vesk::Adverts
