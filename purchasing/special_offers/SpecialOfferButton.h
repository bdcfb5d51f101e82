#pragma once

#include "platform/ui/Button.h"
#include "progression/timers/TimerState.h"
#include "view/views/ParentViewBehaviour.h"

namespace Vesk::Timer
{
class TimerView;
} // namespace Vesk::Timer

namespace Vesk::Purchasing::Display
{
class IAPPurchaseDisplay;
} // namespace Vesk::Purchasing::Display

namespace Vesk::SpecialOffers::Impl
{

class ASpecialOfferRewardsDisplay;

/// A button that opens the running special offer and counts its time down; while the offer runs (or is paused for
/// its purchase) it shows the offer's pack and product. Its parts are scene objects bound by the code that builds
/// it; a missing one is skipped.
class SpecialOfferButton : public View::ParentViewBehaviour
{
public:
    /// Reads "ShowOfferWindowAfterClick".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Engine::Ptr<Engine::Button> OfferButton;
    bool ShowOfferWindowAfterClick = false;
    Engine::Ptr<Timer::TimerView> TimerView;
    Engine::Ptr<ASpecialOfferRewardsDisplay> RewardDisplay;
    Engine::Ptr<Purchasing::Display::IAPPurchaseDisplay> PurchaseDisplay;

protected:
    void OnShowView(const Engine::Ptr<View::ParentViewBehaviour>& parent) override;
    void OnHideView(const Engine::Ptr<View::ParentViewBehaviour>& parent) override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnTimerStateChange(Timer::TimerState newState);
    void OnOfferClick();
};

} // namespace Vesk::SpecialOffers::Impl
