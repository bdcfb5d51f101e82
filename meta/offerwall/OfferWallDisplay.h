#pragma once

#include <string>

#include "meta/offerwall/OfferWallState.h"
#include "platform/signals/Signal.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::Adverts
{
class IAds;
} // namespace Vesk::Adverts

namespace Vesk::StateControls::StateChange
{
class AMultiStateBehaviour;
} // namespace Vesk::StateControls::StateChange

namespace Cogfront::Entities::OfferWall
{

/// The offer-wall button: unavailable, ready or opened as the advert service reports, opening the wall on a click.
class OfferWallDisplay : public Vesk::View::AViewBehaviour
{
public:
    OfferWallDisplay();
    ~OfferWallDisplay() override;

    /// The placement sent with the show; empty: none.
    std::string m_LocationID;
    Engine::Ptr<Engine::Button> m_Button;
    Engine::Ptr<Vesk::StateControls::StateChange::AMultiStateBehaviour> m_MultiState;

    /// The look the advert service's state calls for.
    OfferWallState CurrentState() const;
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

private:
    void Refresh();
    void OnWallChanged(bool value);

    bool _isAvailable = false;
    bool _isVisible = false;
    Engine::Ptr<Vesk::Adverts::IAds> _adsManager;
    Engine::Signal<>::Callback _onClick;
    Engine::Signal<bool>::Callback _onWallChanged;
};

} // namespace Cogfront::Entities::OfferWall
