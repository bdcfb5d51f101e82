#pragma once

#include <string>

#include "platform/purchasing/Product.h"
#include "platform/purchasing/PurchasingTypes.h"
#include "platform/signals/Signal.h"
#include "purchasing/iap/IPurchasingManager.h"
#include "purchasing/iap/ProductID.h"
#include "view/views/ParentViewBehaviour.h"

namespace Vesk::Purchasing::Display
{

/// A view of one store product ("_productID"): title, description and price from the store, or the manager's
/// fallback texts while purchasing is unavailable or the product unknown. It follows the purchase manager while
/// shown; shown before the manager is registered, it waits for it.
class AIAPPurchaseDisplay : public View::ParentViewBehaviour
{
public:
    using PurchaseResultEvent =
        Engine::Signal<Engine::Ptr<Engine::Purchasing::Product>, bool, Engine::Purchasing::PurchaseFailureReason>;

    /// The trimmed product ID.
    std::string ProductID() const { return _productID.ID(); }
    /// Sets the product; a shown display refreshes.
    void SetProductID(Purchasing::ProductID productID);
    /// Raised with (product, succeeded, failure reason) when a purchase of the product ends.
    PurchaseResultEvent& OnPurchaseResult() { return _onPurchaseResult; }

    /// Reads "_productID" ({"_ID": ...}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    virtual bool TitleEnabled() const = 0;
    virtual bool DescriptionEnabled() const = 0;
    virtual bool PriceEnabled() const = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual std::string Description() const = 0;
    virtual void SetDescription(const std::string& description) = 0;
    virtual std::string Price() const = 0;
    virtual void SetPrice(const std::string& price) = 0;

    /// Shows the product, or the fallback texts.
    virtual void OnStateChange();

protected:
    void OnShow() override;
    void OnHide() override;
    void OnApplicationFocus(bool focused) override;

    virtual void OnProductIDChanged() {}
    virtual void HandlePurchasingUnavailable();
    virtual void HandleProductNotFound();
    virtual void ShowProduct(const Engine::Ptr<Engine::Purchasing::Product>& product);
    virtual void HandlePurchaseResult(const Engine::Ptr<Engine::Purchasing::Product>& product, bool succeeded,
                                      Engine::Purchasing::PurchaseFailureReason reason);

    /// The purchase manager followed, or none.
    Engine::Ptr<IPurchasingManager> Manager() const { return _manager.lock(); }
    /// Sets each enabled text.
    void SetTexts(const std::string& title, const std::string& description, const std::string& price);

private:
    void OnPurchasingManager(Engine::Ptr<IPurchasingManager> manager);
    void OnManagerStateChange() { OnStateChange(); }
    void OnManagerPurchaseResult(Engine::Ptr<Engine::Purchasing::Product> product, bool purchased, bool consumed,
                                 Engine::Purchasing::PurchaseFailureReason reason);
    void StopFollowing();

    Purchasing::ProductID _productID;
    Engine::Weak<IPurchasingManager> _manager;
    bool _waitingForManager = false;
    PurchaseResultEvent _onPurchaseResult;
};

} // namespace Vesk::Purchasing::Display
