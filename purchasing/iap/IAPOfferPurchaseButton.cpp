/*
 * Extends the purchase button so that it shows the reward of the real-currency offer behind its
 * product. Each state change finds the offer, creates a reward instance if ShowInstance is set,
 * and then redraws. A purchase result drops the current instance and runs the same path again, so
 * the display is rebuilt after failures as well as successes.
 */
#include "purchasing/iap/IAPOfferPurchaseButton.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "purchasing/legacy_offers/IOfferManager.h"
#include "purchasing/legacy_offers/OfferInstance.h"
#include "rewards/displays/RewardDefinitionDisplays.h"
#include "rewards/displays/RewardInstanceDisplays.h"

namespace Vesk::Purchasing::Display::Buttons
{

void IAPOfferPurchaseButton::OnStateChange()
{
    IAPPurchaseButton::OnStateChange();
    LoadOfferDefinition();
    if (ShowInstance)
        CreateRewardInstance();
    UpdateGraphic();
}

void IAPOfferPurchaseButton::LoadOfferDefinition()
{
    const auto offers = Core::GlobalManager::AGame::Service<Offers::IOfferManager>();
    if (!offers)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "IOfferManager not found");
        return;
    }
    // The first offer found is kept, and the lookup is repeated only while there is none, so an
    // offer that appears later is picked up at the next state change.
    if (!OfferDefinition)
        OfferDefinition = offers->GetRealCurrencyOffer(ProductID());
}

void IAPOfferPurchaseButton::CreateRewardInstance()
{
    if (!OfferDefinition)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "Offer for product '" + ProductID() + "' not found");
        return;
    }
    const auto offerInstance = OfferDefinition->CreateOfferInstance(false);
    CurrentRewardInstance = offerInstance ? offerInstance->RewardInstance() : nullptr;
}

void IAPOfferPurchaseButton::UpdateGraphic()
{
    // ShowInstance selects which of the two displays is filled; the other is left untouched.
    if (ShowInstance)
    {
        if (Engine::IsAlive(RewardInstanceDisplay))
        {
            RewardInstanceDisplay->CleanDisplay();
            RewardInstanceDisplay->SetRewardInstance(CurrentRewardInstance);
        }
    }
    else if (OfferDefinition && Engine::IsAlive(RewardDefinitionDisplay))
    {
        RewardDefinitionDisplay->CleanDisplay();
        RewardDefinitionDisplay->SetRewardDefinition(OfferDefinition->RewardDefinition());
    }
}

void IAPOfferPurchaseButton::HandlePurchaseResult(const Engine::Ptr<Engine::Purchasing::Product>& product,
                                                  bool succeeded, Engine::Purchasing::PurchaseFailureReason reason)
{
    IAPPurchaseButton::HandlePurchaseResult(product, succeeded, reason);
    // Called for failures too: the flag decides whether the event is sent, while the refresh
    // happens either way.
    OnOfferConsumed(succeeded);
}

void IAPOfferPurchaseButton::OnOfferConsumed(bool purchased)
{
    // Offer-use analytics count only offers that were bought.
    if (purchased)
        _onOfferConsumedEvent.Dispatch(this, OfferConsumedArgs(ProductID()));
    // Cleared before the refresh so that the old reward cannot be shown again if no new instance
    // gets created.
    CurrentRewardInstance = nullptr;
    OnStateChange();
}

void IAPOfferPurchaseButton::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    IAPPurchaseButton::ReadFields(fields, context);
    context.Read(fields, "ShowInstance", ShowInstance);
}

} // namespace Vesk::Purchasing::Display::Buttons
