#pragma once

#include <string>

namespace Engine::Purchasing
{

/// What a product is to the store.
enum class ProductType
{
    Consumable = 0,
    NonConsumable = 1,
    Subscription = 2,
};

/// The listener's answer to a delivered purchase: finished, or kept open for a later delivery.
enum class PurchaseProcessingResult
{
    Complete = 0,
    Pending = 1,
};

/// Why the store could not start.
enum class InitializationFailureReason
{
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2,
};

/// Why a purchase failed.
enum class PurchaseFailureReason
{
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

/// The store's own code of its last purchase error.
enum class StoreSpecificPurchaseErrorCode
{
    Unknown = 0,
    ItemUnavailable = 1,
    UserCancelled = 2,
    PaymentDeclined = 3,
    DeveloperError = 4,
    ServiceDisconnected = 5,
    ItemAlreadyOwned = 6,
};

/// The stores the standard module can run on.
enum class AppStore
{
    NotSpecified = 0,
    GooglePlay = 1,
    AmazonAppStore = 2,
    MacAppStore = 3,
    AppleAppStore = 4,
    WinRT = 5,
    fake = 6,
};

/// How the simulated store shows its purchase dialogs (only used when it runs).
enum class FakeStoreUIMode
{
    Default = 0,
    StandardUser = 1,
    DeveloperUser = 2,
};

/// The store's account of a failed purchase.
struct PurchaseFailureDescription
{
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

/// The enumeration's name ("UserCancelled").
std::string ProductTypeName(ProductType type);
std::string PurchaseProcessingResultName(PurchaseProcessingResult result);
std::string InitializationFailureReasonName(InitializationFailureReason reason);
std::string PurchaseFailureReasonName(PurchaseFailureReason reason);
std::string StoreSpecificPurchaseErrorCodeName(StoreSpecificPurchaseErrorCode code);
std::string AppStoreName(AppStore store);

/// The store's name in catalogue store IDs ("GooglePlay", "AppleAppStore", "AmazonApps", "MacAppStore", "WinRT");
/// empty for a store without one.
std::string AppStoreCatalogName(AppStore store);

} // namespace Engine::Purchasing
