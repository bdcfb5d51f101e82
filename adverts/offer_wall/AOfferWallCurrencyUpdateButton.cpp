/*
 * Takes a button from a click to a displayed outcome. A click in Idle asks the advert service for
 * currency updates, the offer-wall manager turns the answer into a reward or none, and the result
 * picks the next state and its preset. Granting is a separate step left to subclasses: the claim
 * methods first grant the reward to the player, then confirm the same reward into the shadow
 * wallet, so that the next report does not count that credit as new.
 */
#include "adverts/offer_wall/AOfferWallCurrencyUpdateButton.h"

#include <exception>

#include "adverts/core/IAds.h"
#include "adverts/offer_wall/AOfferWallManager.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/ui/Button.h"
#include "rewards/core/RewardUtils.h"
#include "rewards/currency/IGlobalCurrencyClaimer.h"

namespace Vesk::Adverts::OfferWallUtils
{

using Vesk::Core::GlobalManager::AGame;

// OnShow and OnHide both build their callback here, so the removal names the same object and
// method as the binding did.
Engine::Signal<>::Callback AOfferWallCurrencyUpdateButton::ClickListener()
{
    return Engine::Signal<>::Callback::Bind(this, &AOfferWallCurrencyUpdateButton::OnClick);
}

void AOfferWallCurrencyUpdateButton::OnShow()
{
    Vesk::View::AViewBehaviour::OnShow();
    if (const Engine::Ptr<Engine::Button> button = _button.lock(); Engine::IsAlive(button))
    {
        button->onClick().AddListener(ClickListener());
        // Remembered apart from _button, because SetButton may replace that one while the view is
        // shown; OnHide must unbind from the button that was really bound.
        _boundButton = button;
    }
    SetState(BtnState::Idle);
}

void AOfferWallCurrencyUpdateButton::OnHide()
{
    Vesk::View::AViewBehaviour::OnHide();
    if (const Engine::Ptr<Engine::Button> button = _boundButton.lock())
        button->onClick().RemoveListener(ClickListener());
    _boundButton.reset();
}

void AOfferWallCurrencyUpdateButton::OnDestroy()
{
    Vesk::View::AViewBehaviour::OnDestroy();
    _button.reset();
}

// The preset is applied before the state is stored, so a throwing Apply leaves _currentState at
// its old value. Without a preset the state still changes, only the look stays.
void AOfferWallCurrencyUpdateButton::SetState(BtnState state)
{
    PresetPtr preset;
    switch (state)
    {
    case BtnState::Idle:
        preset = IdlePreset;
        break;
    case BtnState::WaitingForResult:
        preset = WaitingForResultPreset;
        break;
    case BtnState::Failed:
        preset = FailedPreset;
        break;
    case BtnState::NothingNew:
        preset = NothingNewPreset;
        break;
    default:
        throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.", "state");
    }
    if (preset)
        preset->Apply();
    _currentState = state;
}

void AOfferWallCurrencyUpdateButton::OnClick()
{
    // Drops clicks while an answer is awaited, and also in Failed and NothingNew, which last until
    // something sets Idle again, as OnShow does.
    if (_currentState != BtnState::Idle)
        return;
    Engine::Ptr<IAds> ads;
    if (!AGame::TryGetService<IAds>(ads))
    {
        SetState(BtnState::Failed);
        return;
    }
    const Engine::Task<CurrencyUpdates> request = ads->GetOfferWallCurrencyUpdate();
    if (!request.IsValid())
    {
        SetState(BtnState::Failed);
        return;
    }
    // Set before the continuation is attached: if that ran at once, setting the waiting state
    // afterwards would overwrite its outcome and leave the button deaf to clicks.
    SetState(BtnState::WaitingForResult);
    // Held weakly, so a pending request does not keep a destroyed button alive.
    const Engine::Weak<AOfferWallCurrencyUpdateButton> self = SharedAs<AOfferWallCurrencyUpdateButton>();
    request.OnCompleted([self, request] {
        const auto button = self.lock();
        if (!Engine::IsAlive(button))
        {
            static_cast<void>(request.GetException());
            return;
        }
        if (request.IsCompletedSuccessfully())
        {
            button->OnUpdatesReceived(request.Result());
            return;
        }
        // Stays as it is when the request neither succeeded nor carries an exception; otherwise
        // the exception's own text replaces it.
        std::string error = "canceled";
        try
        {
            if (const std::exception_ptr failure = request.GetException())
                std::rethrow_exception(failure);
        }
        catch (const std::exception& exception)
        {
            error = exception.what();
        }
        button->OnFailedToGetUpdate(error);
    });
}

void AOfferWallCurrencyUpdateButton::OnFailedToGetUpdate(const std::string& /*error*/) { SetState(BtnState::Failed); }

void AOfferWallCurrencyUpdateButton::OnUpdatesReceived(const CurrencyUpdates& updates)
{
    Engine::Ptr<IOfferWallManager> manager;
    if (!AGame::TryGetService<IOfferWallManager>(manager))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) +
                         "OnCurrencyUpdateReceived() - IOfferWallManager Service not found");
        SetState(BtnState::Failed);
        return;
    }
    if (updates.empty())
    {
        SetState(BtnState::NothingNew);
        return;
    }
    RewardPtr reward;
    // True means that each update produced new credit, and then the reward is not null. This call
    // only computes the reward; no wallet of the player changes here.
    if (manager->TryGetRewardDifference(updates, reward, ""))
    {
        OnRewardReceived(reward);
        return;
    }
    // Nothing is granted: a currency the service cannot translate is a failure, else there is nothing new yet.
    for (const OfferWallCurrencyUpdate& update : updates)
        if (!manager->TranslateId(update.CurrencyID))
        {
            SetState(BtnState::Failed);
            return;
        }
    SetState(BtnState::NothingNew);
}

void AOfferWallCurrencyUpdateButton::OnRewardReceived(const RewardPtr& /*rewardInstance*/) { SetState(BtnState::Idle); }

// Expects a registered manager and a reward already granted to the player. A failed confirmation
// is only logged, since the grant is not taken back.
void AOfferWallCurrencyUpdateButton::ConfirmClaim(const RewardPtr& rewardInstance)
{
    const std::string header = Core::LogHeader::Of(*this);
    const Engine::Ptr<IOfferWallManager> manager = AGame::Service<IOfferWallManager>();
    if (const auto wallManager = std::dynamic_pointer_cast<AOfferWallManager>(manager);
        wallManager && wallManager->AllowAsyncCreditUpdates())
        VDEBUG_LOG_WARNING(header + "The offer wall's own reports are granted too (AllowAsyncCreditUpdates): the wall "
                                    "may grant this credit again into its own shadow wallet");
    // The same instance is now claimed a second time, into the shadow wallet, so the mark of the
    // first claim is cleared beforehand.
    Vesk::Rewards::RewardUtils::ResetClaimedState(rewardInstance);
    if (!manager->ConfirmRewardsAsClaimed(rewardInstance, ""))
    {
        VDEBUG_LOG_ERROR(header + "The reward was granted but not confirmed into the shadow wallet: the next update "
                                  "may grant it again");
        // The player does have the reward, so it is marked as claimed again although the shadow
        // wallet missed it.
        Vesk::Rewards::RewardUtils::SetClaimedState(rewardInstance, true);
    }
}

bool AOfferWallCurrencyUpdateButton::ClaimReward(const RewardPtr& rewardInstance, bool /*silently*/)
{
    const std::string header = Core::LogHeader::Of(*this);
    Engine::Ptr<Vesk::Rewards::CurrencyRewards::IGlobalCurrencyClaimer> claimer;
    if (!AGame::TryGetService<Vesk::Rewards::CurrencyRewards::IGlobalCurrencyClaimer>(claimer))
    {
        VDEBUG_LOG_ERROR(header + "OnCurrencyUpdateReceived() - IGlobalCurrencyClaimer Service not found");
        return false;
    }
    // Checked before the grant: without a manager the credit could not be confirmed afterwards,
    // and a later report would yield it once more.
    if (!AGame::IsServiceRegistered<IOfferWallManager>())
    {
        VDEBUG_LOG_ERROR(header + "OnCurrencyUpdateReceived() - IOfferWallManager Service not found");
        return false;
    }
    if (!claimer->TryClaim(rewardInstance))
        return false;
    ConfirmClaim(rewardInstance);
    return true;
}

// Null means that nothing was granted. A grant without displays to update gives an empty list
// instead, so callers can tell the two apart.
Engine::Ptr<AOfferWallCurrencyUpdateButton::UpdateList>
AOfferWallCurrencyUpdateButton::ClaimRewardSilently(const RewardPtr& rewardInstance)
{
    const std::string header = Core::LogHeader::Of(*this);
    Engine::Ptr<Vesk::Rewards::CurrencyRewards::IGlobalCurrencyClaimer> claimer;
    if (!AGame::TryGetService<Vesk::Rewards::CurrencyRewards::IGlobalCurrencyClaimer>(claimer))
    {
        VDEBUG_LOG_ERROR(header + "OnCurrencyUpdateReceived() - IGlobalCurrencyClaimer Service not found");
        return nullptr;
    }
    if (!AGame::IsServiceRegistered<IOfferWallManager>())
    {
        VDEBUG_LOG_ERROR(header + "OnCurrencyUpdateReceived() - IOfferWallManager Service not found");
        return nullptr;
    }
    Engine::Ptr<UpdateList> updates;
    if (!claimer->TryClaimSilently(rewardInstance, true, updates))
        return nullptr;
    ConfirmClaim(rewardInstance);
    return updates ? updates : std::make_shared<UpdateList>();
}

} // namespace Vesk::Adverts::OfferWallUtils
