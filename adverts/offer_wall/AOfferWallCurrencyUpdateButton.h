#pragma once

#include "adverts/core/AdvertParts.h"
#include "currency/model/IUpdateCurrencyDisplayValue.h"
#include "platform/object/EnumRange.h"
#include "platform/signals/Signal.h"
#include "rewards/core/IRewardInstance.h"
#include "ui/statecontrols/StatePreset.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::Adverts::OfferWallUtils
{

/// The states of the currency-update button.
enum class BtnState
{
    Idle = 0,
    WaitingForResult = 1,
    Failed = 2,
    NothingNew = 3,
};

/// A button that asks the offer wall for the player's balance, grants the new credit into the player's wallets and
/// confirms it into the default shadow wallet; the subclass presents it.
class AOfferWallCurrencyUpdateButton : public Vesk::View::AViewBehaviour
{
public:
    using RewardPtr = Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>;
    using UpdateList = std::vector<Engine::Ptr<CurrencySystem::IUpdateCurrencyDisplayValue>>;
    using PresetPtr = Engine::Ptr<StateControls::StateChange::BaseStatePreset>;

    /// The look of each state; any may be left out.
    PresetPtr IdlePreset;
    PresetPtr WaitingForResultPreset;
    PresetPtr FailedPreset;
    PresetPtr NothingNewPreset;

    void SetButton(const Engine::Ptr<Engine::Button>& button) { _button = button; }
    BtnState CurrentState() const { return _currentState; }

    /// Applies the state's preset and stores it; ArgumentOutOfRangeException ("state") for a value outside BtnState.
    virtual void SetState(BtnState state);
    /// In Idle only: asks the wall for the balance and waits for it.
    virtual void OnClick();

protected:
    /// Binds the click and shows Idle.
    void OnShow() override;
    /// Unbinds the click.
    void OnHide() override;
    /// Forgets the button.
    void OnDestroy() override;

    virtual void OnFailedToGetUpdate(const std::string& error);
    /// Shows Idle; the subclass grants and presents the reward.
    virtual void OnRewardReceived(const RewardPtr& rewardInstance);
    /// Grants with presentation and confirms into the default shadow wallet.
    virtual bool ClaimReward(const RewardPtr& rewardInstance, bool silently);
    /// Grants silently and confirms; the displays still to update, or none when nothing was granted.
    virtual Engine::Ptr<UpdateList> ClaimRewardSilently(const RewardPtr& rewardInstance);

    Engine::Weak<Engine::Button> _button;
    BtnState _currentState = BtnState::Idle;

private:
    void OnUpdatesReceived(const CurrencyUpdates& updates);
    // The claim's last steps: reset, confirm (logged when it fails).
    void ConfirmClaim(const RewardPtr& rewardInstance);
    Engine::Signal<>::Callback ClickListener();

    Engine::Weak<Engine::Button> _boundButton;
};

} // namespace Vesk::Adverts::OfferWallUtils

template <> struct Engine::EnumRange<Vesk::Adverts::OfferWallUtils::BtnState>
{
    static constexpr auto First = Vesk::Adverts::OfferWallUtils::BtnState::Idle,
                          Last = Vesk::Adverts::OfferWallUtils::BtnState::NothingNew;
};
