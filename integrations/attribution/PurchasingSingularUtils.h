#pragma once

#include <optional>

#include "platform/attribution/SingularSdk.h"
#include "platform/purchasing/Product.h"

namespace Vesk::External::Singular::PurchasingSingularUtils
{

/// Reports `product` through the SDK's purchase report: not a sandbox purchase, not restored. Nothing without one.
void ValidateAndSendInAppPurchase(const Engine::Ptr<Engine::Purchasing::Product>& product);

/// Whether the store described the product (its currency is known): without that no price is known.
bool HasStoreMetadata(const Engine::Purchasing::Product& product);

/// The attributes of a purchase with a store receipt: a copy of `attributes` with "receipt_signature" (from the
/// receipt's JSON), "pk", "receipt" (its "\\n" runs removed), "is_revenue_event", "r" and "pcc". Without a receipt,
/// `attributes` unchanged. A receipt that is not a JSON object is logged and sent without its signature.
Engine::SingularAttributes AndroidPurchaseAttributes(const Engine::Purchasing::Product& product,
                                                     const Engine::SingularAttributes& attributes, double revenue);

} // namespace Vesk::External::Singular::PurchasingSingularUtils
