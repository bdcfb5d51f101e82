/*
 * Ties a UI button to the purchase of the display's product. The click listener lives from OnShow
 * to OnHide, a click passes through OnClick to the manager, and OnStateChange sets whether the
 * button can be used.
 */
#include "purchasing/iap/IAPPurchaseButton.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Purchasing::Display::Buttons
{

void IAPPurchaseButton::Awake()
{
    IAPPurchaseDisplay::Awake();
    // A button assigned beforehand wins over the one on the same object.
    if (!Button)
        Button = gameObject()->GetComponent<Engine::Button>();
}

void IAPPurchaseButton::OnShow()
{
    IAPPurchaseDisplay::OnShow();
    if (Button)
        Button->onClick().AddListener(Engine::Delegate<void()>::Bind(this, &IAPPurchaseButton::OnButtonClicked));
}

void IAPPurchaseButton::OnHide()
{
    IAPPurchaseDisplay::OnHide();
    // The button may have been destroyed before this display is hidden, so it is tested for being
    // alive and not just for null.
    if (Engine::IsAlive(Button))
        Button->onClick().RemoveListener(Engine::Delegate<void()>::Bind(this, &IAPPurchaseButton::OnButtonClicked));
}

void IAPPurchaseButton::OnStateChange()
{
    IAPPurchaseDisplay::OnStateChange();
    if (!Engine::IsAlive(Button))
        return;
    const auto manager = Manager();
    if (!manager || !manager->Initialized())
        Button->SetInteractable(false);
    else if (UninteractiveWhenPurchasing)
        Button->SetInteractable(!manager->PurchaseInProgress() && !manager->RestoringTransactions());
}

void IAPPurchaseButton::OnClick()
{
    // Without a manager the click does nothing; the result of the call is not used.
    if (const auto manager = Manager())
        manager->InitiatePurchase(ProductID());
}

void IAPPurchaseButton::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    IAPPurchaseDisplay::ReadFields(fields, context);
    context.Read(fields, "UninteractiveWhenPurchasing", UninteractiveWhenPurchasing);
}

} // namespace Vesk::Purchasing::Display::Buttons
