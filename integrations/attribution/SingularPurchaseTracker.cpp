/*
 * Turns claimed and restored store purchases into revenue reports for the attribution SDK. Awake
 * waits for the purchases service and then listens to its two signals, which both end in Report.
 * Report builds the attributes and either hands the product to the SDK's own purchase call or
 * sends a custom report with a revenue computed here. Net revenue needs the charges asset and the
 * store's metadata; the gross price stands in when only the charges are missing. OnDestroy undoes
 * both the request and the listeners.
 */
#include "integrations/attribution/SingularPurchaseTracker.h"

#include <cmath>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "integrations/attribution/PurchasingSingularUtils.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/runtime/Application.h"

namespace Vesk::External::Singular
{

namespace
{
using Core::GlobalManager::AGame;
using Engine::Purchasing::Product;

// Shared by both forms of the custom report, with a receipt or without.
constexpr const char* SINGULAR_IAP_EVENT = "__iap__";

double GrossRevenue(const Product& product)
{
    return PurchasingSingularUtils::HasStoreMetadata(product) ? product.metadata().localizedPrice.ToDouble() : 0.0;
}
} // namespace

void SingularPurchaseTracker::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_TrackRestoredPurchase", m_TrackRestoredPurchase);
    context.ReadReference(fields, "_IAPCharges", m_IAPCharges);
    context.Read(fields, "_ReplaceOriginalRevenueWithNetRevenue", m_ReplaceOriginalRevenueWithNetRevenue);
    context.Read(fields, "_AddNetRevenueAttribute", m_AddNetRevenueAttribute);
    context.Read(fields, "_AddGrossRevenueAttribute", m_AddGrossRevenueAttribute);
}

SingularPurchaseTracker::ProductCallback SingularPurchaseTracker::ClaimedCallback()
{
    return ProductCallback::Bind(this, &SingularPurchaseTracker::OnPurchaseClaimed);
}

SingularPurchaseTracker::ProductCallback SingularPurchaseTracker::RestoredCallback()
{
    return ProductCallback::Bind(this, &SingularPurchaseTracker::OnRestorePurchaseClaimed);
}

void SingularPurchaseTracker::Awake()
{
    MonoBehaviour::Awake();
    AGame::OnServiceWeak<ILocallyInitiatedPurchases>(AGame::ServiceCallback<ILocallyInitiatedPurchases>::BindWeak(
        SharedAs<SingularPurchaseTracker>(), &SingularPurchaseTracker::OnPurchases));
}

void SingularPurchaseTracker::OnDestroy()
{
    // The callback must be bound to the same object and method as in Awake for the cancellation to
    // match it.
    AGame::CancelOnServiceWeak<ILocallyInitiatedPurchases>(AGame::ServiceCallback<ILocallyInitiatedPurchases>::BindWeak(
        SharedAs<SingularPurchaseTracker>(), &SingularPurchaseTracker::OnPurchases));
    if (Engine::Ptr<ILocallyInitiatedPurchases> purchases; AGame::TryGetService(purchases))
    {
        purchases->OnLocallyInitializedPurchaseClaimed().RemoveListener(ClaimedCallback());
        purchases->OnRestorePurchaseClaimed().RemoveListener(RestoredCallback());
    }
    MonoBehaviour::OnDestroy();
}

void SingularPurchaseTracker::OnPurchases(Engine::Ptr<ILocallyInitiatedPurchases> purchases)
{
    if (!purchases)
        return;
    purchases->OnLocallyInitializedPurchaseClaimed().AddListener(ClaimedCallback());
    purchases->OnRestorePurchaseClaimed().AddListener(RestoredCallback());
}

std::optional<double> SingularPurchaseTracker::NetRevenue(const Product& product) const
{
    if (!Engine::IsAlive(m_IAPCharges) || !PurchasingSingularUtils::HasStoreMetadata(product))
        return std::nullopt;
    // With a 30 % store cut and a 20 % EUR tax, 4.99 becomes 4.99 * 0.7 * 0.8 = 2.7944; times 100
    // that rounds to 279, which gives 2.79.
    const double net = m_IAPCharges->GetPriceWithoutCharges(product.metadata().localizedPrice.ToDouble(),
                                                            product.metadata().isoCurrencyCode);
    // The default rounding mode rounds halves to even.
    return std::nearbyint(net * 100.0) / 100.0;
}

double SingularPurchaseTracker::ReportedRevenue(const Product& product)
{
    if (const std::optional<double> net = NetRevenue(product))
        return *net;
    // Checked before the warning, so a product without metadata does not use up the single message
    // about missing charges.
    if (!PurchasingSingularUtils::HasStoreMetadata(product))
        return 0.0;
    // The exchange returns the old flag and sets it in one step, so each tracker warns at most
    // once.
    if (!std::exchange(_grossFallbackLogged, true))
        VDEBUG_LOG_WARNING("[SingularPurchaseTracker] No IAP charges to compute the net revenue; purchases are "
                           "reported with their gross price");
    return GrossRevenue(product);
}

void SingularPurchaseTracker::OnPurchaseClaimed(Engine::Ptr<Product> product) { Report(product, false); }

void SingularPurchaseTracker::OnRestorePurchaseClaimed(Engine::Ptr<Product> product)
{
    if (m_TrackRestoredPurchase)
        Report(product, true);
}

void SingularPurchaseTracker::Report(const Engine::Ptr<Product>& product, bool restored)
{
    if (!product)
    {
        VDEBUG_LOG_ERROR("[SingularPurchaseTracker] A claimed purchase without its product is not reported");
        return;
    }
    Engine::SingularAttributes attributes{{"sandbox", false}};
    // This attribute has no gross fallback: without charges it is 0 even when the reported revenue
    // is the gross price.
    if (m_AddNetRevenueAttribute)
        attributes["net_r"] = NetRevenue(*product).value_or(0.0);
    if (m_AddGrossRevenueAttribute)
        attributes["gross_r"] = GrossRevenue(*product);
    // A restored purchase was paid for earlier, so it counts as 0 here; ReportedRevenue is then
    // not called and cannot log its warning. The SDK's own purchase call gets the restored flag
    // instead of an amount.
    if (m_ReplaceOriginalRevenueWithNetRevenue)
        CustomPurchaseReport(product, restored ? 0.0 : ReportedRevenue(*product), attributes, restored);
    else
        Engine::SingularSdk::Current().InAppPurchase(*product, attributes, restored);
}

void SingularPurchaseTracker::CustomPurchaseReport(const Engine::Ptr<Product>& product, double revenue,
                                                   const Engine::SingularAttributes& attributes, bool restored)
{
    // The custom report sends nothing in the editor.
    if (Engine::Application::isEditor() || !product)
        return;
    // Keeps the rule that a restored purchase brings no revenue, whatever amount the caller
    // passes.
    if (restored)
        revenue = 0.0;
    // With a receipt, the revenue and currency travel inside the event's attributes. Without one,
    // only the currency and the amount are sent, and the attributes built by Report are not used.
    if (product->hasReceipt())
        Engine::SingularSdk::Current().Event(
            PurchasingSingularUtils::AndroidPurchaseAttributes(*product, attributes, revenue), SINGULAR_IAP_EVENT);
    else
        Engine::SingularSdk::Current().CustomRevenue(SINGULAR_IAP_EVENT, product->metadata().isoCurrencyCode, revenue);
}

} // namespace Vesk::External::Singular
