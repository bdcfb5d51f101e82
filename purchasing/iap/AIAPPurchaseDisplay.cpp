/*
 * Keeps the texts of one product in step with the purchase manager while the view is shown. OnShow
 * either follows the manager at once or waits for its registration, and both ways meet in
 * OnPurchasingManager, which adds the listeners and refreshes. OnStateChange then picks between
 * the unavailable texts, the missing-product texts and the product's own. OnHide undoes whichever
 * of the two OnShow began, so showing and hiding have to stay paired.
 */
#include "purchasing/iap/AIAPPurchaseDisplay.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Purchasing::Display
{

namespace
{
using Vesk::Core::GlobalManager::AGame;
using PurchaseDisplayManagerCallback = AGame::ServiceCallback<IPurchasingManager>;
} // namespace

void AIAPPurchaseDisplay::SetProductID(Purchasing::ProductID productID)
{
    _productID = std::move(productID);
    OnProductIDChanged();
    // An inactive display is not refreshed here; its next OnShow draws the new product.
    if (gameObject()->activeInHierarchy())
        OnStateChange();
}

void AIAPPurchaseDisplay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ParentViewBehaviour::ReadFields(fields, context);
    Purchasing::ProductID::Read(fields, "_productID", context, _productID);
}

void AIAPPurchaseDisplay::OnShow()
{
    ParentViewBehaviour::OnShow();
    if (const auto manager = AGame::Service<IPurchasingManager>())
        OnPurchasingManager(manager);
    else
    {
        // Shown before the service is registered: follow it once it is; until then nothing can be bought.
        _waitingForManager = true;
        AGame::OnServiceWeak<IPurchasingManager>(PurchaseDisplayManagerCallback::BindWeak(
            SharedAs<AIAPPurchaseDisplay>(), &AIAPPurchaseDisplay::OnPurchasingManager));
        OnStateChange();
    }
}

// Reached directly from OnShow or later as the service callback, so it checks again that the view
// is still visible.
void AIAPPurchaseDisplay::OnPurchasingManager(Engine::Ptr<IPurchasingManager> manager)
{
    // The wait is over, so StopFollowing below has no callback to cancel.
    _waitingForManager = false;
    if (!manager || !IsVisible())
        return;
    // Drops the listeners on any manager followed before, so that one event is not handled twice.
    StopFollowing();
    _manager = manager;
    // These delegates hold a plain `this`, unlike the weak service callback, so they must be
    // removed before the display goes away.
    manager->OnStateChange().AddListener(
        Engine::Delegate<void()>::Bind(this, &AIAPPurchaseDisplay::OnManagerStateChange));
    manager->OnPurchaseResultEvent().AddListener(IPurchasingManager::OnPurchaseResultDelegate::Callback::Bind(
        this, &AIAPPurchaseDisplay::OnManagerPurchaseResult));
    OnStateChange();
}

void AIAPPurchaseDisplay::OnHide()
{
    ParentViewBehaviour::OnHide();
    StopFollowing();
}

void AIAPPurchaseDisplay::StopFollowing()
{
    if (_waitingForManager)
    {
        _waitingForManager = false;
        AGame::CancelOnServiceWeak<IPurchasingManager>(PurchaseDisplayManagerCallback::BindWeak(
            SharedAs<AIAPPurchaseDisplay>(), &AIAPPurchaseDisplay::OnPurchasingManager));
    }
    // The manager is held weakly and may already be gone, in which case there are no listeners
    // left to remove.
    if (const auto manager = _manager.lock())
    {
        manager->OnStateChange().RemoveListener(
            Engine::Delegate<void()>::Bind(this, &AIAPPurchaseDisplay::OnManagerStateChange));
        manager->OnPurchaseResultEvent().RemoveListener(IPurchasingManager::OnPurchaseResultDelegate::Callback::Bind(
            this, &AIAPPurchaseDisplay::OnManagerPurchaseResult));
    }
    // From here `Manager()` returns none, so a refresh of a hidden display takes the unavailable
    // path.
    _manager.reset();
}

void AIAPPurchaseDisplay::OnApplicationFocus(bool focused)
{
    ParentViewBehaviour::OnApplicationFocus(focused);
    if (IsVisible())
        OnStateChange();
}

void AIAPPurchaseDisplay::OnStateChange()
{
    // A manager that exists but has not finished initialising counts as unavailable; a product is
    // looked up only after that.
    const auto manager = Manager();
    if (!manager || !manager->Initialized())
    {
        HandlePurchasingUnavailable();
        return;
    }
    if (const auto product = manager->GetProduct(ProductID()))
        ShowProduct(product);
    else
        HandleProductNotFound();
}

void AIAPPurchaseDisplay::SetTexts(const std::string& title, const std::string& description, const std::string& price)
{
    if (TitleEnabled())
        SetTitle(title);
    if (DescriptionEnabled())
        SetDescription(description);
    if (PriceEnabled())
        SetPrice(price);
}

void AIAPPurchaseDisplay::HandlePurchasingUnavailable()
{
    // Without a manager there are no fallback texts to read, so the current ones stay.
    if (const auto manager = Manager())
        SetTexts(manager->UnavailableTitle(), manager->UnavailableDescription(), manager->UnavailablePrice());
}

void AIAPPurchaseDisplay::HandleProductNotFound()
{
    VDEBUG_LOG_WARNING(Core::LogHeader::Of(*this) + "Product ID '" + ProductID() + "' not found!");
    if (const auto manager = Manager())
        SetTexts(manager->MissingProductTitle(), manager->MissingProductDescription(), manager->MissingProductPrice());
}

void AIAPPurchaseDisplay::ShowProduct(const Engine::Ptr<Engine::Purchasing::Product>& product)
{
    const auto manager = Manager();
    const auto& metadata = product->metadata();
    // A deferred purchase shows the manager's pending text in place of the price: a product priced
    // "$1.99" shows that text until it is no longer deferred, while title and description stay the
    // store's.
    SetTexts(metadata.localizedTitle, metadata.localizedDescription,
             manager && manager->IsProductDeferred(ProductID()) ? manager->PendingPurchase()
                                                                : metadata.localizedPriceString);
}

void AIAPPurchaseDisplay::HandlePurchaseResult(const Engine::Ptr<Engine::Purchasing::Product>& product, bool succeeded,
                                               Engine::Purchasing::PurchaseFailureReason reason)
{
    static_cast<void>(product);
    static_cast<void>(succeeded);
    static_cast<void>(reason);
}

void AIAPPurchaseDisplay::OnManagerPurchaseResult(Engine::Ptr<Engine::Purchasing::Product> product, bool purchased,
                                                  bool consumed, Engine::Purchasing::PurchaseFailureReason reason)
{
    static_cast<void>(consumed);
    // The manager reports the results of all its products; those of others are dropped here.
    if (!product || product->definition().id != ProductID())
        return;
    // The subclass hook runs before outside listeners, so they see a display that has already
    // handled the result.
    HandlePurchaseResult(product, purchased, reason);
    _onPurchaseResult.Dispatch(product, purchased, reason);
}

} // namespace Vesk::Purchasing::Display
