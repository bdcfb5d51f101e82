#pragma once

#include <cstdint>
#include <string>

#include "adverts/core/VideoDisplay.h"
#include "platform/signals/Signal.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Slider;
class Text;
} // namespace Engine

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Vesk::UniversalOffers
{
class OfferManager;
} // namespace Vesk::UniversalOffers

namespace Vesk::UniversalOffers::View
{

/// The price of an advert offer: whether a rewarded video can be watched now and, for an offer of several adverts,
/// how many of them were watched. Follows the advert service's availability and completions while shown.
class AdvertDisplay : public Vesk::View::AViewBehaviour
{
public:
    using AdvertState = Adverts::AdvertState;

    /// The state computed last.
    AdvertState CurrentState() const { return _currentState; }
    /// The advert service, taken on first use and kept; none when it is not registered.
    Engine::Ptr<Adverts::IAds> AdsManager();
    /// The offer service, taken on first use and kept; none when it is not registered.
    Engine::Ptr<UniversalOffers::OfferManager> OfferManager();
    bool IsRewardedVideoReady();
    bool IsRewardedVideoTurnedOff();

    /// The offer shown and the adverts it takes; then the state is computed again.
    void SetOffer(std::string offerId, int32_t totalAdCount);
    /// The state with ready = a rewarded video is ready and they are not turned off.
    void UpdateState();
    /// Unavailable offline, else Ready or Loading; applied to the availability visual, then the advert count.
    virtual void UpdateState(bool ready);

    /// The visual receiving the state, the multi-advert toggle, the count text and the progress slider; each may
    /// be missing.
    Engine::Weak<StateControls::StateChange::AMultiStateBehaviour> m_AvailabilityState;
    Engine::Weak<StateControls::Toggle::AToggleableBehaviour> m_MultiAdToggleState;
    Engine::Weak<Engine::Text> m_AdCountText;
    Engine::Weak<Engine::Slider> m_AdProgressSlider;

protected:
    /// Follows the advert service's availability and completions, then computes the state.
    void OnShow() override;
    /// Stops following them.
    void OnHide() override;

private:
    void OnAvailabilityChanged(bool available);
    void OnRewardedVideoCompleted(std::string locationID);
    Engine::Signal<bool>::Callback AvailabilityListener();
    Engine::Signal<std::string>::Callback CompletedListener();

    AdvertState _currentState = AdvertState::Unavailable;
    int32_t _totalAdCountRequired = 0;
    std::string _offerId;
    Engine::Weak<Adverts::IAds> _adsManager;
    Engine::Weak<UniversalOffers::OfferManager> _offerManager;
};

} // namespace Vesk::UniversalOffers::View
