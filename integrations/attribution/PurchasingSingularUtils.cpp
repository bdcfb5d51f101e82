/*
 * Turns a store product into what the attribution SDK is told about a purchase, either as a direct
 * purchase report or as a set of attributes for the caller to send. No state is kept between
 * calls.
 */
#include "integrations/attribution/PurchasingSingularUtils.h"

#include <regex>

#include "core/logging/Debug.h"
#include "platform/json/Json.h"

namespace Vesk::External::Singular::PurchasingSingularUtils
{

void ValidateAndSendInAppPurchase(const Engine::Ptr<Engine::Purchasing::Product>& product)
{
    if (!product)
        return;
    Engine::SingularSdk::Current().InAppPurchase(*product, {{"sandbox", false}}, false);
}

bool HasStoreMetadata(const Engine::Purchasing::Product& product)
{
    return !product.metadata().isoCurrencyCode.empty();
}

Engine::SingularAttributes AndroidPurchaseAttributes(const Engine::Purchasing::Product& product,
                                                     const Engine::SingularAttributes& attributes, double revenue)
{
    if (!product.hasReceipt())
        return attributes;
    // Works on a copy; keys written below replace entries of the same name that the caller
    // supplied.
    Engine::SingularAttributes result = attributes;
    const std::string& receipt = product.receipt();
    Engine::Json parsed;
    std::string error;
    // Parsing serves only to find the signature; a failure here does not stop the remaining
    // attributes from being filled.
    if (!Engine::TryParseJson(receipt, parsed, error, "store receipt") || !parsed.is_object())
        VDEBUG_LOG_ERROR("[SingularPurchaseTracker] The store receipt of '" + product.definition().id +
                         "' is not a JSON object; it is sent without its signature");
    else if (const auto signature = parsed.find("signature"); signature != parsed.end() && signature->is_string())
        result["receipt_signature"] = signature->get<std::string>();
    if (!product.definition().id.empty())
        result["pk"] = product.definition().id;
    static const std::regex escapedNewLines(R"(\\+n)");
    // The raw receipt text is sent, not the parsed JSON. One or more backslashes followed by n are
    // dropped, so a\\nb becomes ab, while a real line break stays.
    result["receipt"] = std::regex_replace(receipt, escapedNewLines, "");
    result["is_revenue_event"] = true;
    result["r"] = revenue;
    if (HasStoreMetadata(product))
        result["pcc"] = product.metadata().isoCurrencyCode;
    return result;
}

} // namespace Vesk::External::Singular::PurchasingSingularUtils
