#pragma once

#include "meta/offerwall/OfferWallClaimContext.h"
#include "platform/signals/Signal.h"
#include "view/windows/WindowController.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::Rewards::Display
{
class RewardInstanceDisplayController;
} // namespace Vesk::Rewards::Display

namespace Cogfront::Entities::OfferWall
{

/// The window showing offer-wall credit that was already granted; its claim button plays the fly-in from itself and
/// closes the window with true.
class OfferWallClaimWindowController : public Vesk::View::WindowController<Engine::Ptr<OfferWallClaimContext>>
{
public:
    OfferWallClaimWindowController();
    ~OfferWallClaimWindowController() override;

    Engine::Ptr<Vesk::Rewards::Display::RewardInstanceDisplayController> m_RewardDisplayController;
    Engine::Ptr<Engine::Button> m_ClaimButton;

    void OnClaimClicked();

protected:
    /// ArgumentException for "context" without a context or reward.
    void PrepareToOpenWindow(const Engine::Ptr<OfferWallClaimContext>& context) override;
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Signal<>::Callback _onClaimClicked;
};

} // namespace Cogfront::Entities::OfferWall
