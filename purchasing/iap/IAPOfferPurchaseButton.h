#pragma once

#include "purchasing/iap/IAPPurchaseButton.h"
#include "purchasing/iap/IOfferConsumer.h"
#include "purchasing/legacy_offers/IAPOfferDefinition.h"
#include "rewards/core/IRewardInstance.h"

namespace Vesk::Rewards::Display
{
class ARewardInstanceDisplayController;
class ARewardDefinitionDisplayController;
} // namespace Vesk::Rewards::Display

namespace Vesk::Purchasing::Display::Buttons
{

/// A purchase button of a real-money offer that also shows what the offer grants: a fresh reward instance at every
/// refresh ("ShowInstance"), or the offer's reward definition. A bought offer raises `OnOfferConsumedEvent`.
class IAPOfferPurchaseButton : public IAPPurchaseButton, public IOfferConsumer
{
public:
    OfferConsumedEvent& OnOfferConsumedEvent() override { return _onOfferConsumedEvent; }
    void OnStateChange() override;

    /// Also reads "ShowInstance".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// The displays (scene objects bound by the code that builds the button).
    Engine::Ptr<Rewards::Display::ARewardInstanceDisplayController> RewardInstanceDisplay;
    Engine::Ptr<Rewards::Display::ARewardDefinitionDisplayController> RewardDefinitionDisplay;
    bool ShowInstance = true;
    Engine::Ptr<Offers::Definitions::IAPOfferDefinition> OfferDefinition;
    Engine::Ptr<Rewards::Interface::IRewardInstance> CurrentRewardInstance;

protected:
    void OnProductIDChanged() override { OfferDefinition = nullptr; }
    /// The offer of the product from the offer manager, unless one is loaded.
    virtual void LoadOfferDefinition();
    virtual void CreateRewardInstance();
    virtual void UpdateGraphic();
    /// Every result forgets the instance and refreshes; only a bought offer counts as consumed.
    void HandlePurchaseResult(const Engine::Ptr<Engine::Purchasing::Product>& product, bool succeeded,
                              Engine::Purchasing::PurchaseFailureReason reason) override;
    virtual void OnOfferConsumed(bool purchased);

private:
    OfferConsumedEvent _onOfferConsumedEvent;
};

} // namespace Vesk::Purchasing::Display::Buttons
