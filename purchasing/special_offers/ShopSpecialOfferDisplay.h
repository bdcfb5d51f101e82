#pragma once

#include "progression/timers/TimerState.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class GameObject;
} // namespace Engine

namespace Vesk::Timer
{
class BaseTimerController;
class TimerView;
} // namespace Vesk::Timer

namespace Vesk::SpecialOffers::Impl::Display
{

class SpecialOfferDisplay;

/// The shop's special offer slot: the running offer in its panel or the inactive object, the cooldown countdown
/// while the cooldown runs, and the next offer started when the cooldown ends. A slot shown again reads the state
/// afresh. Its parts are scene objects bound by the code that builds it; a missing one is skipped.
class ShopSpecialOfferDisplay : public View::AViewBehaviour
{
public:
    Engine::Ptr<Engine::GameObject> InactiveOfferGameObject;
    Engine::Ptr<Engine::GameObject> CooldownGameObject;
    Engine::Ptr<Engine::GameObject> ActiveOfferGameObject;
    Engine::Ptr<Display::SpecialOfferDisplay> SpecialOfferDisplay;
    Engine::Ptr<Timer::TimerView> CooldownTimerView;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void UpdateState();
    void OnSpecialOfferTimerStateChange(Timer::TimerState newState);
    void OnCooldownTimerStateChange(Timer::TimerState newState);
    void ResultCallback(bool result);

    // The timers listened to while shown, so a hide stops listening where the show started.
    Engine::Weak<Timer::BaseTimerController> _offerTimer;
    Engine::Weak<Timer::BaseTimerController> _cooldownTimer;
};

} // namespace Vesk::SpecialOffers::Impl::Display
