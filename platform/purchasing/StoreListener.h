#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeindex>

#include "platform/object/Object.h"
#include "platform/purchasing/Product.h"
#include "platform/purchasing/PurchasingTypes.h"

namespace Engine::Purchasing
{

/// The running store's products and purchases.
class IStoreController
{
public:
    virtual ~IStoreController() = default;
    /// None before the store has started.
    virtual const ProductCollection* products() const = 0;
    /// Starts buying the product of that definition ID; the answer comes through the listener.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// Finishes a purchase the listener left pending.
    virtual void ConfirmPendingPurchase(const Ptr<Product>& product) = 0;
};

/// Base of the store extensions the provider hands out.
class IStoreExtension
{
public:
    virtual ~IStoreExtension() = default;
};

/// The store's last purchase error, kept for the failure callbacks.
class ITransactionHistoryExtensions : public IStoreExtension
{
public:
    virtual StoreSpecificPurchaseErrorCode GetLastStoreSpecificPurchaseErrorCode() const = 0;
    /// None when no purchase has failed with a description.
    virtual std::optional<PurchaseFailureDescription> GetLastPurchaseFailureDescription() const = 0;
};

/// The restore completion: success, and the store's error message.
using RestoreCompletion = std::function<void(bool success, const std::string& error)>;

/// Google Play's own operations.
class IGooglePlayStoreExtensions : public IStoreExtension
{
public:
    /// Whether the store holds the product's purchase as deferred (awaiting approval or payment).
    virtual bool IsPurchasedProductDeferred(const Ptr<Product>& product) const = 0;
    virtual void RestoreTransactions(RestoreCompletion completion) = 0;
};

/// The Apple stores' own operations.
class IAppleExtensions : public IStoreExtension
{
public:
    /// Called with each purchase the store defers (Ask to Buy).
    virtual void RegisterPurchaseDeferredListener(std::function<void(const Ptr<Product>&)> listener) = 0;
    virtual void RestoreTransactions(RestoreCompletion completion) = 0;
};

/// The Windows store's own operations.
class IMicrosoftExtensions : public IStoreExtension
{
public:
    /// Asks for earlier purchases again; nothing reports its end.
    virtual void RestoreTransactions() = 0;
};

/// Hands out the running store's extensions.
class IExtensionProvider
{
public:
    virtual ~IExtensionProvider() = default;
    /// The extension of type T; none when the running store has none of that kind.
    template <class T> T* GetExtension() const { return dynamic_cast<T*>(FindExtension(typeid(T))); }

protected:
    virtual IStoreExtension* FindExtension(std::type_index type) const = 0;
};

/// What the store client tells the game.
class IStoreListener
{
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    /// A delivered purchase (a new one, or an open one again): award it and answer Complete, or answer Pending.
    virtual PurchaseProcessingResult ProcessPurchase(const Ptr<Product>& product) = 0;
    virtual void OnPurchaseFailed(const Ptr<Product>& product, PurchaseFailureReason reason) = 0;
    virtual void OnPurchaseFailed(const Ptr<Product>& product, const PurchaseFailureDescription& description) = 0;
};

} // namespace Engine::Purchasing
