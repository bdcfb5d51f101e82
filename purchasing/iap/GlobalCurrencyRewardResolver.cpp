/*
 * Grants the reward of a bought offer and tells the caller by the return value whether it was
 * granted whole. ApplyReward creates an offer instance, takes the reward from it and passes it to
 * the claimer along one of two paths, chosen by the settings that ReadFields loads. A missing
 * service, instance or reward ends in a logged message and false.
 */
#include "purchasing/iap/GlobalCurrencyRewardResolver.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "purchasing/legacy_offers/OfferInstance.h"
#include "rewards/currency/IGlobalCurrencyClaimer.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Vesk::Purchasing
{

namespace
{
using Vesk::Core::GlobalManager::AGame;
using Vesk::Rewards::CurrencyRewards::IGlobalCurrencyClaimer;
} // namespace

bool GlobalCurrencyRewardResolver::ApplyReward(
    const Engine::Ptr<Offers::Definitions::IAPOfferDefinition>& offerDefinition,
    const Engine::Ptr<Engine::Purchasing::Product>& product)
{
    const std::string header = Core::LogHeader::Of(*this);
    const auto claimer = AGame::Service<IGlobalCurrencyClaimer>();
    if (!claimer)
    {
        VDEBUG_LOG_ERROR(header + "IGlobalCurrencyClaimer is null");
        return false;
    }
    // Serves the log texts only; without a product the offer's own ID stands in.
    const std::string offerID = product ? product->definition().id : offerDefinition->OfferID();
    const auto offerInstance = offerDefinition->CreateOfferInstance(false);
    const auto reward = offerInstance ? offerInstance->RewardInstance() : nullptr;
    const std::string notClaimable = header + "Unable to Apply reward for '" + offerID + "' - not fully claimable";
    if (OpenClaimWindow)
    {
        // Looked up before the claim, so that a missing window service returns false while nothing
        // has been granted yet.
        const auto windows = AGame::Service<View::WindowManager>();
        if (!windows)
        {
            VDEBUG_LOG_WARNING(header + "Unable to Apply reward for '" + offerID +
                               "' WindowManager service is unavailable");
            return false;
        }
        // Filled by the silent claim and handed to the window as its parameter, so the window can
        // show what changed.
        Engine::Ptr<IGlobalCurrencyClaimer::UpdateList> updatedCurrencies;
        if (reward && claimer->TryClaimSilently(reward, true, updatedCurrencies))
        {
            windows->OpenWindowOnRoot(ClaimWindowDefinition, Engine::Any(updatedCurrencies));
            return true;
        }
        VDEBUG_LOG_ERROR("[ClaimWindowController] Unable to claim all rewards");
        VDEBUG_LOG_ERROR(notClaimable);
        return false;
    }
    // The order matters: TryClaim runs only once the whole reward is known to be claimable.
    if (reward && claimer->CanBeFullyClaimed(reward) && claimer->TryClaim(reward))
        return true;
    VDEBUG_LOG_ERROR(notClaimable);
    return false;
}

void GlobalCurrencyRewardResolver::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABundleRewardResolver::ReadFields(fields, context);
    context.Read(fields, "OpenClaimWindow", OpenClaimWindow);
    context.ReadReference(fields, "ClaimWindowDefinition", ClaimWindowDefinition);
}

} // namespace Vesk::Purchasing
