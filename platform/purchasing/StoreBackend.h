#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/purchasing/Product.h"
#include "platform/purchasing/PurchasingTypes.h"

namespace Engine::Purchasing
{

/// What the store says of one product when it starts.
struct ProductDescription
{
    std::string storeSpecificId;
    ProductMetadata metadata;
};

/// The answers of a store to the store client, on the main thread. Every answer is checked by the client: IDs it
/// does not know, purchases without a receipt and transactions delivered twice are logged and dropped.
class IStoreCallback
{
public:
    virtual ~IStoreCallback() = default;
    /// The store started and sells these products (by store-specific ID); the others are unavailable.
    virtual void OnProductsRetrieved(const std::vector<ProductDescription>& products) = 0;
    virtual void OnSetupFailed(InitializationFailureReason reason, const std::string& message) = 0;
    /// The billing service disconnected while starting.
    virtual void OnServiceDisconnected() = 0;
    virtual void OnPurchaseSucceeded(const std::string& storeSpecificId, const std::string& receipt,
                                     const std::string& transactionId) = 0;
    /// The store holds the purchase until it is approved or paid, then reports it succeeded or failed.
    virtual void OnPurchaseDeferred(const std::string& storeSpecificId, const std::string& receipt,
                                    const std::string& transactionId) = 0;
    virtual void OnPurchaseFailed(const std::string& storeSpecificId, PurchaseFailureReason reason,
                                  StoreSpecificPurchaseErrorCode code, const std::string& message) = 0;
    virtual void OnRestoreFinished(bool success, const std::string& error) = 0;
};

/// A store the client runs on (the device's, or a test's double).
class IStoreBackend
{
public:
    virtual ~IStoreBackend() = default;
    /// Starts the store with these products; answers go to the callback while it lives.
    virtual void Initialize(const std::vector<ProductDefinition>& products, std::weak_ptr<IStoreCallback> callback) = 0;
    virtual void Purchase(const std::string& storeSpecificId) = 0;
    /// Asks for earlier purchases; the store reports its end with OnRestoreFinished.
    virtual void RestoreTransactions() = 0;
};

} // namespace Engine::Purchasing
