#pragma once

#include "adverts/offer_wall/AOfferWallCurrencyUpdateButton.h"

namespace Vesk::View
{
class WindowDefinition;
} // namespace Vesk::View

namespace Vesk::Adverts::OfferWallUtils
{

/// The currency-update button of the game: the new credit is granted silently and shown with the claim window, or
/// else with the fly-in of every earned currency.
class OfferWallCurrencyUpdateButton : public AOfferWallCurrencyUpdateButton
{
public:
    /// The window shown with the reward; the fly-in when none is set.
    Engine::Ptr<Vesk::View::WindowDefinition> ClaimRewardWindow;

protected:
    /// Shows Idle, grants silently, then opens the window or plays the fly-ins from (0, 0, 30).
    void OnRewardReceived(const RewardPtr& rewardInstance) override;
};

} // namespace Vesk::Adverts::OfferWallUtils
