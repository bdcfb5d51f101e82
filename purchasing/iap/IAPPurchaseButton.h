#pragma once

#include "platform/ui/Button.h"
#include "purchasing/iap/IAPPurchaseDisplay.h"

namespace Vesk::Purchasing::Display::Buttons
{

/// A product display that buys its product when its button is clicked; the button can be used only while the
/// manager is initialised and, with "UninteractiveWhenPurchasing", while no purchase or restore runs.
class IAPPurchaseButton : public IAPPurchaseDisplay
{
public:
    void OnStateChange() override;
    /// Starts the purchase of the product.
    virtual void OnClick();

    /// Also reads "UninteractiveWhenPurchasing".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// The button of the same object unless set before.
    Engine::Ptr<Engine::Button> Button;
    bool UninteractiveWhenPurchasing = true;

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnButtonClicked() { OnClick(); }
};

} // namespace Vesk::Purchasing::Display::Buttons
