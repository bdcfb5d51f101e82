#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/services/AServiceManager.h"
#include "purchasing/iap/IIAPLogger.h"
#include "purchasing/iap/IPurchasingManager.h"

namespace Vesk::Purchasing
{

/// The purchase service of web builds, where no store is connected: it answers as a manager that never initialises
/// (refusals logged, no products), so that callers which reach it through the service do not fail. Its events accept
/// handlers and are never raised.
class WebGLIAPManager : public Vesk::Core::AServiceManager<IPurchasingManager>, public IPurchasingManager
{
public:
    bool Initialized() const override { return _initialized; }
    Engine::Signal<>& OnStateChange() override { return _onStateChange; }
    const std::optional<std::string>& CurrentPurchaseID() const override { return _currentPurchaseID; }
    bool PurchaseInProgress() const override { return _purchaseInProgress; }
    /// Logs that no store is connected here.
    void InitializePurchasing() override;
    Engine::Ptr<Engine::Purchasing::Product> GetProduct(const std::string& productID) override;
    std::optional<std::vector<std::string>> GetProductIDs() override;
    /// Refuses, logged, as an uninitialised manager does.
    bool InitiatePurchase(const std::string& productID) override;
    bool RestoringTransactions() const override { return _restoringTransactions; }
    void RestoreTransactions() override;
    void RegisterLogger(std::shared_ptr<IIAPLogger> logger) override;
    bool IsProductDeferred(const std::string& productID) override;
    std::string PendingPurchase() const override { return _pendingPurchase; }
    std::string UnavailableTitle() const override { return _unavailableTitle; }
    std::string UnavailableDescription() const override { return _unavailableDescription; }
    std::string UnavailablePrice() const override { return _unavailablePrice; }
    std::string MissingProductTitle() const override { return _missingProductTitle; }
    std::string MissingProductDescription() const override { return _missingProductDescription; }
    std::string MissingProductPrice() const override { return _missingProductPrice; }
    OnInitiatingPurchaseDelegate& OnInitiatingPurchaseEvent() override { return _onInitiatingPurchase; }
    OnPurchaseResultDelegate& OnPurchaseResultEvent() override { return _onPurchaseResult; }
    OnPurchaseClaimedDelegate& OnPurchaseClaimedEvent() override { return _onPurchaseClaimed; }
    /// Nothing is pending without a store.
    void TryToApplyPendingPurchases() {}

private:
    void LogWarning(const std::string& message);

    bool _initialized = false;
    std::optional<std::string> _currentPurchaseID;
    bool _purchaseInProgress = false;
    bool _restoringTransactions = false;
    std::string _pendingPurchase;
    std::string _unavailableTitle;
    std::string _unavailableDescription;
    std::string _unavailablePrice;
    std::string _missingProductTitle;
    std::string _missingProductDescription;
    std::string _missingProductPrice;
    Engine::Signal<> _onStateChange;
    OnInitiatingPurchaseDelegate _onInitiatingPurchase;
    OnPurchaseResultDelegate _onPurchaseResult;
    OnPurchaseClaimedDelegate _onPurchaseClaimed;
    std::vector<std::shared_ptr<IIAPLogger>> _iapLoggers;
};

} // namespace Vesk::Purchasing
