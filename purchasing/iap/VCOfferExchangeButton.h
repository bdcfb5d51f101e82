#pragma once

#include "platform/ui/Button.h"
#include "purchasing/iap/IOfferConsumer.h"
#include "purchasing/iap/VCOfferExchangeDisplay.h"

namespace Vesk::View
{
class WindowDefinition;
} // namespace Vesk::View

namespace Vesk::Purchasing::Display::Buttons
{

/// An exchange offer's view whose button ("Button", or "Free" while the price is free) pays the offer and grants
/// its reward; with too little of the currency it asks the offer manager for an offer covering the difference.
class AVCOfferExchangeButton : public VCOfferExchangeDisplay
{
public:
    IOfferConsumer::OfferConsumedEvent& OfferConsumedSignal() { return _onOfferConsumedEvent; }

    void UpdatePriceGraphic() override;
    void UpdateOffer() override;

    /// The buttons (scene objects bound by the code that builds the view; "Button" defaults to the object's own).
    Engine::Ptr<Engine::Button> Button;
    Engine::Ptr<Engine::Button> Free;

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

    virtual void OnClick();
    /// Pays the offer and grants its reward; true when it was granted.
    virtual bool HandleExchange(const DefinitionPtr& offerDefinition, const InstancePtr& offerInstance) = 0;
    virtual bool CanBeFullyClaimed(const Engine::Ptr<Rewards::Interface::IRewardInstance>& rewardInstance) = 0;
    virtual void HandleHasEnoughCurrency();
    virtual void HandleNotEnoughCurrency();
    virtual void OnOfferConsumed();

private:
    void OnButtonClicked() { OnClick(); }
    // The clicked button; the listener moves with it while shown.
    void SetClickedButton(Engine::Ptr<Engine::Button> button);

    IOfferConsumer::OfferConsumedEvent _onOfferConsumedEvent;
    Engine::Ptr<Engine::Button> _listenedButton;
};

/// The exchange offer button of the framework: pays through the currency manager and grants through the global
/// currency claimer, silently and then shown in the claim window ("OpenClaimWindow", "ClaimWindowDefinition"), or
/// with the claimer's own presentation. A claim that fails gives the price back.
class VCOfferExchangeButton : public AVCOfferExchangeButton, public IOfferConsumer
{
public:
    OfferConsumedEvent& OnOfferConsumedEvent() override { return OfferConsumedSignal(); }

    /// Also reads "OpenClaimWindow" and "ClaimWindowDefinition".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    bool OpenClaimWindow = true;
    Engine::Ptr<View::WindowDefinition> ClaimWindowDefinition;

protected:
    bool CanBeFullyClaimed(const Engine::Ptr<Rewards::Interface::IRewardInstance>& rewardInstance) override;
    bool HandleExchange(const DefinitionPtr& offerDefinition, const InstancePtr& offerInstance) override;
};

} // namespace Vesk::Purchasing::Display::Buttons
