/*
 * Turns credit reported for the offer wall into a claimed reward and a claim window.
 * OnRewardReceived hands each reward to ClaimReward, which checks the amount, credits it, confirms
 * it and then opens the window. Separately, the view's visibility signal drives SetActive, which
 * switches asynchronous credit updates and requests fresh totals.
 */
#include "meta/offerwall/OfferWallManager.h"

#include "adverts/core/IAds.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "meta/offerwall/OfferWallClaimContext.h"
#include "platform/assets/AssetLoadContext.h"
#include "rewards/claiming/IGlobalRewardClaimer.h"
#include "rewards/core/IRewardInstance.h"
#include "rewards/core/RewardUtils.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"
#include "rewards/currency/ICurrencyRewardInstance.h"
#include "view/views/ViewIdentifier.h"
#include "view/windows/WindowManager.h"

namespace Cogfront::Entities::OfferWall
{

using Vesk::Core::GlobalManager::AGame;

OfferWallManager::OfferWallManager()
    : _setActive(Engine::Signal<bool>::Callback::Bind(this, &OfferWallManager::SetActive))
{
}

OfferWallManager::~OfferWallManager() = default;

void OfferWallManager::Awake()
{
    AOfferWallManager::Awake();
    if (m_ViewIdentifier)
    {
        m_ViewIdentifier->VisibilityChangedSignal().AddListener(_setActive);
        _listening = true;
    }
}

void OfferWallManager::OnDestroy()
{
    AOfferWallManager::OnDestroy();
    // _listening records that Awake really subscribed, so a manager that had no view then does not
    // try to unsubscribe.
    if (_listening && m_ViewIdentifier)
        m_ViewIdentifier->VisibilityChangedSignal().RemoveListener(_setActive);
    _listening = false;
}

void OfferWallManager::OnRewardReceived(const RewardPtr& rewardInstance, const std::string& customWalletID)
{
    ClaimReward(rewardInstance, customWalletID);
}

void OfferWallManager::ClaimReward(const RewardPtr& rewardInstance, const std::string& customWalletID)
{
    namespace CurrencyRewards = Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods;
    Engine::Ptr<Vesk::Rewards::Interface::IGlobalRewardClaimer> claimer;
    if (!AGame::TryGetService(claimer) || !claimer)
    {
        VDEBUG_LOG_ERROR("[OfferWall] Reward claimer not found!");
        return;
    }
    // The sums serve only the zero check and the log line; the claim below works on the original
    // reward.
    const auto summed = CurrencyRewards::ExtractAndSumUpCurrencyInstances(rewardInstance, false, nullptr);
    bool anything = false;
    // One amount that is not free is enough: sums of 0 and 120 go on to the claim, a single 0
    // stops at the warning.
    if (summed)
        for (const auto& currency : *summed)
            if (currency && currency->CurrencyAmount() && !currency->CurrencyAmount()->IsFree())
                anything = true;
    if (!anything)
    {
        VDEBUG_LOG_WARNING("[OfferWall] Obtained currencies equal to zero!");
        return;
    }
    Engine::Ptr<Vesk::Rewards::ClaimResultContext> claimResultContext;
    // Claimed before it is confirmed, so a failed claim leaves the reward unconfirmed. On success
    // claimResultContext goes on to the window, which needs it for the fly-in.
    if (!claimer->TryClaimSilently(rewardInstance, claimResultContext, true))
    {
        VDEBUG_LOG_ERROR("[OfferWall] Reward claim failed!");
        return;
    }
    VDEBUG_LOG_WARNING_FORMAT("[OfferWall] Claimed {0}", summed->front()->CurrencyAmount()->GetValue<int32_t>());
    // Comes before the confirmation and the window, so both get the reward with its claimed state
    // reset.
    Vesk::Rewards::RewardUtils::ResetClaimedState(rewardInstance);
    // The credit has already been given at this point, so a failed confirmation is only logged and
    // the window still opens.
    if (!ConfirmRewardsAsClaimed(rewardInstance, customWalletID))
        VDEBUG_LOG_ERROR("[OfferWall] The reward was credited but not recorded in the wallet '" +
                         WalletIDOrDefault(customWalletID) + "': the next report may credit it again");
    Engine::Ptr<Vesk::View::WindowManager> windows;
    // Showing the window is optional: without a definition or window service the reward stays
    // credited.
    if (!m_ClaimWindow || !AGame::TryGetService(windows) || !windows)
        return;
    windows->OpenWindowOnRoot(m_ClaimWindow, Engine::Any(Engine::MakeObject<OfferWallClaimContext>(
                                                 rewardInstance, claimer, claimResultContext)));
}

void OfferWallManager::SetActive(bool state)
{
    // The flag doubles as the last visibility seen, so a repeated report of the same state does
    // not ask for currency again.
    if (state == AllowAsyncCreditUpdates())
        return;
    SetAllowAsyncCreditUpdates(state);
    Engine::Ptr<Vesk::Adverts::IAds> ads;
    if (state && AGame::TryGetService(ads) && ads)
    {
        Engine::Task<Vesk::Adverts::CurrencyUpdates> update = ads->GetOfferWallCurrencyUpdate();
        static_cast<void>(update);
    }
}

void OfferWallManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AOfferWallManager::ReadFields(fields, context);
    context.ReadReference(fields, "_ClaimWindow", m_ClaimWindow);
    context.ReadReference(fields, "_ViewIdentifier", m_ViewIdentifier);
}

} // namespace Cogfront::Entities::OfferWall
