/*
 * Carries a new reward from the wall's report to the player's wallet and onto the screen.
 * OnRewardReceived runs TryClaimReward, which grants through the silent claimer and then books the
 * same reward into the shadow wallet, and only a granted reward is shown. The order matters: the
 * shadow wallet may count only credit the player already has.
 */
#include "adverts/offer_wall/OfferWallManager.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "rewards/core/MultiRewardClaimer.h"
#include "rewards/core/RewardUtils.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"
#include "rewards/currency/GlobalWalletRewardClaimer.h"
#include "rewards/currency/IGlobalCurrencyClaimer.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Vesk::Adverts::OfferWallUtils
{

using Vesk::Core::GlobalManager::AGame;

void OfferWallManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AOfferWallManager::ReadFields(fields, context);
    context.ReadReference(fields, "_ClaimRewardWindow", m_ClaimRewardWindow);
}

bool OfferWallManager::TryGetTargetWalletRewardClaimer(
    Engine::Ptr<Vesk::Rewards::CurrencyRewards::GlobalWalletRewardClaimer>& claimer)
{
    claimer = nullptr;
    Engine::Ptr<Vesk::Rewards::CurrencyRewards::IGlobalCurrencyClaimer> currencyClaimer;
    if (AGame::TryGetService<Vesk::Rewards::CurrencyRewards::IGlobalCurrencyClaimer>(currencyClaimer))
        claimer = currencyClaimer->GlobalWalletSilentRewardClaimer();
    // Also false when the service exists but hands out no silent claimer.
    return claimer != nullptr;
}

bool OfferWallManager::TryClaimReward(const RewardPtr& rewardInstance, const std::string& customWalletID)
{
    Engine::Ptr<Vesk::Rewards::CurrencyRewards::GlobalWalletRewardClaimer> claimer;
    if (!TryGetTargetWalletRewardClaimer(claimer))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) +
                         "OnCurrencyUpdateReceived() - IGlobalCurrencyClaimer Service not found");
        return false;
    }
    // A reward of several currencies is claimed part by part.
    if (!Vesk::Rewards::MultiRewardClaimer(claimer).TryClaim(rewardInstance))
        return false;
    // The grant leaves the reward marked as claimed. The mark is cleared so that the same instance
    // can be claimed a second time, now into the shadow wallet.
    Vesk::Rewards::RewardUtils::ResetClaimedState(rewardInstance);
    // With a total of 70 and an empty shadow wallet, 70 is granted and then booked here, so a
    // later total of 80 gives only 10. Booking before the grant would lose the 70 if the grant
    // failed.
    if (!ConfirmRewardsAsClaimed(rewardInstance, customWalletID))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) +
                         "The reward was granted but not confirmed into the shadow wallet '" +
                         WalletIDOrDefault(customWalletID) + "': the wall's next report may grant it again");
        // Puts back the mark cleared above, since the player does hold this reward.
        Vesk::Rewards::RewardUtils::SetClaimedState(rewardInstance, true);
    }
    // Still true after a failed confirmation, so that OnRewardReceived shows a grant that did take
    // place.
    return true;
}

void OfferWallManager::OnRewardReceived(const RewardPtr& rewardInstance, const std::string& customWalletID)
{
    if (!TryClaimReward(rewardInstance, customWalletID))
        return;
    if (m_ClaimRewardWindow)
    {
        Engine::Ptr<Vesk::View::WindowManager> windows;
        if (AGame::TryGetService<Vesk::View::WindowManager>(windows))
        {
            windows->OpenWindowOnRoot(m_ClaimRewardWindow, Engine::Any(rewardInstance));
            return;
        }
        // The grant is silent: without its window the balance still has to be shown.
        VDEBUG_LOG_WARNING(Core::LogHeader::Of(*this) + "No window manager for the claim window - the reward flies in");
    }
    Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods::AnimateClaimedCurrencies(
        rewardInstance, Engine::Vector3(0, 0, 30));
}

} // namespace Vesk::Adverts::OfferWallUtils
