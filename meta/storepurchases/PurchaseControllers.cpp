/*
 * Drives the buy button and the price text of a store product from the state of the purchasing
 * manager. While shown, the view listens to the manager; each state change refreshes first the
 * price, then the button. A click starts a purchase, and its result comes back through a check
 * that lets through only the view's own product. The two subclasses at the end add a currency
 * amount or a reward display whenever the definition is refreshed.
 */
#include "meta/storepurchases/PurchaseControllers.h"

#include "core/globalmanager/AGame.h"
#include "currency/displays/CurrencyDisplay.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/ui/Button.h"
#include "purchasing/iap/IPurchasingManager.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"
#include "rewards/currency/ICurrencyRewardInstance.h"
#include "rewards/displays/RewardInstanceDisplays.h"
#include "rewards/generators/ARewardGenerator.h"

namespace Cogfront
{

void APurchaseController<>::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    context.Read(fields, "_DisableInteractionWhenPurchasing", m_DisableInteractionWhenPurchasing);
}

void APurchaseController<>::Awake()
{
    AViewBehaviour::Awake();
    if (const auto button = m_PurchaseButton.lock(); Engine::IsAlive(button))
    {
        // The callback holds a plain `this`, so `OnDestroy` has to take it off the button again.
        button->onClick().AddListener(
            Engine::Signal<>::Callback::Bind(this, &APurchaseController<>::OnPurchaseButtonClicked));
        // Remembers the button that was really subscribed, since the public `m_PurchaseButton` may
        // point to another one by the time of `OnDestroy`.
        _boundButton = button;
    }
    RefreshDefinitionVisual();
}

void APurchaseController<>::OnShow()
{
    AViewBehaviour::OnShow();
    Engine::Ptr<Vesk::Purchasing::IPurchasingManager> manager;
    if (Vesk::Core::GlobalManager::AGame::TryGetService(manager))
    {
        _purchasingManager = manager;
        manager->OnStateChange().AddListener(StateListener());
        manager->OnPurchaseResultEvent().AddListener(ResultListener());
    }
    // Changes made while the view was hidden were not heard, so price and button are brought up to
    // date here, even when no manager was found.
    OnStateChange();
}

void APurchaseController<>::OnHide()
{
    AViewBehaviour::OnHide();
    if (const auto manager = PurchasingManager())
    {
        manager->OnStateChange().RemoveListener(StateListener());
        manager->OnPurchaseResultEvent().RemoveListener(ResultListener());
    }
}

void APurchaseController<>::OnDestroy()
{
    if (const auto button = _boundButton.lock(); Engine::IsAlive(button))
        button->onClick().RemoveListener(
            Engine::Signal<>::Callback::Bind(this, &APurchaseController<>::OnPurchaseButtonClicked));
    AViewBehaviour::OnDestroy();
}

void APurchaseController<>::OnApplicationFocus(bool focused)
{
    // The store's state is read again when the player comes back to the application; a hidden view
    // waits for `OnShow`.
    if (focused && IsVisible())
        OnStateChange();
}

void APurchaseController<>::OnPurchaseButtonClicked()
{
    const auto definition = BaseDefinition();
    const auto manager = PurchasingManager();
    // A click without a definition or a manager does nothing.
    if (definition && manager)
        manager->InitiatePurchase(definition->ProductID());
}

void APurchaseController<>::OnStateChange()
{
    // The price is refreshed before the button is looked up, so a view without a button still
    // shows it.
    RefreshProductVisual();
    const auto button = m_PurchaseButton.lock();
    if (!Engine::IsAlive(button))
        return;
    const auto manager = PurchasingManager();
    // The button needs an initialized manager in any case. A running purchase or restore turns it
    // off too, unless `m_DisableInteractionWhenPurchasing` is false.
    bool interactable = manager && manager->Initialized();
    if (interactable && m_DisableInteractionWhenPurchasing)
        interactable = !manager->PurchaseInProgress() && !manager->RestoringTransactions();
    button->SetInteractable(interactable);
}

void APurchaseController<>::RefreshProductVisual()
{
    const auto definition = BaseDefinition();
    const auto manager = PurchasingManager();
    // A missing definition, a missing manager and a store that is not initialized are all treated
    // as unavailable; "not found" is kept for a running store that does not know the product.
    if (!definition || !manager || !manager->Initialized())
    {
        HandlePurchasingUnavailable();
        return;
    }
    if (const auto product = manager->GetProduct(definition->ProductID()))
        ShowProduct(product);
    else
        HandleProductNotFound();
}

void APurchaseController<>::HandlePurchasingUnavailable()
{
    const auto text = m_PriceText.lock();
    // The replacement text comes from the manager, so without one the price text keeps what it
    // had.
    if (const auto manager = PurchasingManager(); Engine::IsAlive(text) && manager)
        text->SetText(manager->UnavailablePrice());
}

void APurchaseController<>::HandleProductNotFound()
{
    const auto text = m_PriceText.lock();
    if (const auto manager = PurchasingManager(); Engine::IsAlive(text) && manager)
        text->SetText(manager->MissingProductPrice());
}

void APurchaseController<>::ShowProduct(const ProductPtr& product)
{
    const auto text = m_PriceText.lock();
    const auto manager = PurchasingManager();
    if (!Engine::IsAlive(text) || !manager || !product)
        return;
    // A deferred product shows the pending text in place of its price.
    if (manager->IsProductDeferred(product->definition().id))
        text->SetText(manager->PendingPurchase());
    else
        text->SetText(product->metadata().localizedPriceString);
}

void APurchaseController<>::OnPurchaseResult(const ProductPtr&, bool, Engine::Purchasing::PurchaseFailureReason) {}

void APurchaseController<>::OnPurchaseResultCheck(ProductPtr product, bool successful, bool,
                                                  Engine::Purchasing::PurchaseFailureReason reason)
{
    const auto definition = BaseDefinition();
    // The manager reports results for all products; comparing the ids keeps one view from reacting
    // to another's purchase.
    if (definition && product && definition->ProductID() == product->definition().id)
        OnPurchaseResult(product, successful, reason);
}

// Adding and removing both build their callback here, so that the two always name the same object
// and method.
Engine::Signal<>::Callback APurchaseController<>::StateListener()
{
    return Engine::Signal<>::Callback::Bind(this, &APurchaseController<>::OnStateChange);
}

Engine::Signal<APurchaseController<>::ProductPtr, bool, bool, Engine::Purchasing::PurchaseFailureReason>::Callback
APurchaseController<>::ResultListener()
{
    return Engine::Signal<ProductPtr, bool, bool, Engine::Purchasing::PurchaseFailureReason>::Callback::Bind(
        this, &APurchaseController<>::OnPurchaseResultCheck);
}

void CurrencyPurchaseController::RefreshDefinitionVisual()
{
    BasePurchaseController::RefreshDefinitionVisual();
    const auto display = m_CurrencyDisplay.lock();
    const auto& definition = Definition();
    // `Awake` also comes here, possibly before a definition is set, so a missing one is normal and
    // leaves the display alone.
    if (!Engine::IsAlive(display) || !definition || !definition->m_RewardGenerator)
        return;
    // The reward is generated just to read its amounts; nothing is claimed.
    const auto summed =
        Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods::ExtractAndSumUpCurrencyInstances(
            definition->m_RewardGenerator->GenerateReward(true, nullptr), false, nullptr);
    // Only the first summed currency is shown, so a product giving two currencies displays one
    // amount. If it gives none, the display keeps its earlier amount.
    if (summed && !summed->empty() && summed->front())
        display->SetAmount(summed->front()->CurrencyAmount());
}

void RewardDisplayPurchaseController::RefreshDefinitionVisual()
{
    BasePurchaseController::RefreshDefinitionVisual();
    const auto display = m_RewardDisplay.lock();
    const auto& definition = Definition();
    if (!Engine::IsAlive(display) || !definition || !definition->m_RewardGenerator)
        return;
    // The display is emptied first, so the reward of an earlier definition does not stay beside
    // the new one.
    display->CleanDisplay();
    display->SetRewardInstance(definition->m_RewardGenerator->GenerateReward(true, nullptr));
}

} // namespace Cogfront
