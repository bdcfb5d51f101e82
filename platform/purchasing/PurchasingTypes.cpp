/*
 * Turns the purchasing enumerations into text, one switch for each conversion. The functions that
 * give an enumerator's own name have no default label, so a value outside the enumeration falls
 * past the switch and comes back as its number. AppStoreCatalogName instead answers with an empty
 * string when a store has no catalogue name. No state is shared, so the functions can be called in
 * any order.
 */
#include "platform/purchasing/PurchasingTypes.h"

namespace Engine::Purchasing
{

std::string ProductTypeName(ProductType type)
{
    switch (type)
    {
    case ProductType::Consumable:
        return "Consumable";
    case ProductType::NonConsumable:
        return "NonConsumable";
    case ProductType::Subscription:
        return "Subscription";
    }
    // Reached only by a value cast in from outside the enumerators: static_cast<ProductType>(7)
    // gives "7". With no default label above, a compiler that checks enum switches can warn when a
    // new enumerator lacks its case.
    return std::to_string(static_cast<int>(type));
}

std::string PurchaseProcessingResultName(PurchaseProcessingResult result)
{
    switch (result)
    {
    case PurchaseProcessingResult::Complete:
        return "Complete";
    case PurchaseProcessingResult::Pending:
        return "Pending";
    }
    return std::to_string(static_cast<int>(result));
}

std::string InitializationFailureReasonName(InitializationFailureReason reason)
{
    switch (reason)
    {
    case InitializationFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
        return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
        return "AppNotKnown";
    }
    return std::to_string(static_cast<int>(reason));
}

std::string PurchaseFailureReasonName(PurchaseFailureReason reason)
{
    switch (reason)
    {
    case PurchaseFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
        return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
        return "DuplicateTransaction";
    // An enumerator of its own, value 7, so it is given by name; a value such as 8 comes out as
    // digits.
    case PurchaseFailureReason::Unknown:
        return "Unknown";
    }
    return std::to_string(static_cast<int>(reason));
}

std::string StoreSpecificPurchaseErrorCodeName(StoreSpecificPurchaseErrorCode code)
{
    switch (code)
    {
    // Its number is 0 here but 7 in PurchaseFailureReason, and UserCancelled is 2 here but 4
    // there, so a cast between the two enumerations changes the meaning.
    case StoreSpecificPurchaseErrorCode::Unknown:
        return "Unknown";
    case StoreSpecificPurchaseErrorCode::ItemUnavailable:
        return "ItemUnavailable";
    case StoreSpecificPurchaseErrorCode::UserCancelled:
        return "UserCancelled";
    case StoreSpecificPurchaseErrorCode::PaymentDeclined:
        return "PaymentDeclined";
    case StoreSpecificPurchaseErrorCode::DeveloperError:
        return "DeveloperError";
    case StoreSpecificPurchaseErrorCode::ServiceDisconnected:
        return "ServiceDisconnected";
    case StoreSpecificPurchaseErrorCode::ItemAlreadyOwned:
        return "ItemAlreadyOwned";
    }
    return std::to_string(static_cast<int>(code));
}

std::string AppStoreName(AppStore store)
{
    switch (store)
    {
    case AppStore::NotSpecified:
        return "NotSpecified";
    case AppStore::GooglePlay:
        return "GooglePlay";
    case AppStore::AmazonAppStore:
        return "AmazonAppStore";
    case AppStore::MacAppStore:
        return "MacAppStore";
    case AppStore::AppleAppStore:
        return "AppleAppStore";
    case AppStore::WinRT:
        return "WinRT";
    case AppStore::fake:
        return "fake";
    }
    return std::to_string(static_cast<int>(store));
}

std::string AppStoreCatalogName(AppStore store)
{
    switch (store)
    {
    case AppStore::GooglePlay:
        return "GooglePlay";
    case AppStore::AppleAppStore:
        return "AppleAppStore";
    case AppStore::AmazonAppStore:
        // Differs from AppStoreName, which gives "AmazonAppStore" for the same value, so the two
        // results are not interchangeable.
        return "AmazonApps";
    case AppStore::MacAppStore:
        return "MacAppStore";
    case AppStore::WinRT:
        return "WinRT";
    // Takes in NotSpecified, fake and numbers outside the enumeration. An enumerator added without
    // a case here also gets the empty name.
    default:
        return {};
    }
}

} // namespace Engine::Purchasing
