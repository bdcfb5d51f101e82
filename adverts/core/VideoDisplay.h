#pragma once

#include <string>

#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::StateControls::StateChange
{
class AMultiStateBehaviour;
} // namespace Vesk::StateControls::StateChange

namespace Vesk::Adverts
{

class IAds;

/// Whether a rewarded video can be watched, as a display shows it.
enum class AdvertState
{
    Unavailable = 0,
    Loading = 1,
    Ready = 2,
    Disabled = 3,
};

/// The state's name, which is also the name of the visual state it applies.
const char* AdvertStateName(AdvertState state);

/// Shows whether a rewarded video can be watched, as one of the advert states applied to a multi-state visual. It
/// follows the advert service's availability reports while shown.
class VideoDisplay : public Vesk::View::AViewBehaviour
{
public:
    /// The visual that receives the state.
    Engine::Ptr<StateControls::StateChange::AMultiStateBehaviour> AvailabilityState() const
    {
        return m_AvailabilityState.lock();
    }
    void SetAvailabilityState(const Engine::Ptr<StateControls::StateChange::AMultiStateBehaviour>& visual)
    {
        m_AvailabilityState = visual;
    }

    /// The state applied last.
    AdvertState CurrentState() const { return _currentState; }
    bool IsDisabled() const { return _isDisabled; }
    /// A new value recomputes the state.
    void SetIsDisabled(bool value);

    /// The state with ready = the service has a rewarded video and has not turned them off (false without service).
    void UpdateState();
    /// Computes the state (disabled, else unavailable offline, else ready or loading), stores it and applies it.
    virtual void UpdateState(bool ready);

protected:
    /// Follows the service's availability reports and computes the state.
    void OnShow() override;
    /// Stops following them.
    void OnHide() override;

    void SetCurrentState(AdvertState state) { _currentState = state; }

    Engine::Weak<StateControls::StateChange::AMultiStateBehaviour> m_AvailabilityState;

private:
    void OnAvailabilityChanged(bool available);
    Engine::Signal<bool>::Callback AvailabilityListener();

    AdvertState _currentState = AdvertState::Unavailable;
    bool _isDisabled = false;
    // The service whose reports it follows while shown.
    Engine::Weak<IAds> _followedAds;
};

} // namespace Vesk::Adverts
