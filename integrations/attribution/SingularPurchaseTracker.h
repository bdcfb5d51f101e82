#pragma once

#include <optional>
#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/attribution/SingularSdk.h"
#include "platform/purchasing/Product.h"
#include "platform/scene/MonoBehaviour.h"
#include "purchasing/iap/IAPChargesDefinition.h"
#include "purchasing/iap/LocallyInitiatedPurchasesTracker.h"

namespace Vesk::External::Singular
{

/// Reports every claimed store purchase to the attribution SDK with its gross and net revenue.
class SingularPurchaseTracker : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    using ILocallyInitiatedPurchases = Purchasing::LocallyInitiatedPurchases::ILocallyInitiatedPurchases;

    void SetTrackRestoredPurchase(bool value) { m_TrackRestoredPurchase = value; }
    void SetIAPCharges(Engine::Ptr<Purchasing::IAPCharges::IAPChargesDefinition> charges)
    {
        m_IAPCharges = std::move(charges);
    }
    void SetReplaceOriginalRevenueWithNetRevenue(bool value) { m_ReplaceOriginalRevenueWithNetRevenue = value; }
    void SetAddNetRevenueAttribute(bool value) { m_AddNetRevenueAttribute = value; }
    void SetAddGrossRevenueAttribute(bool value) { m_AddGrossRevenueAttribute = value; }

    /// The price less the store's cut and the currency's tax, to the cent (halves to even); none without charges or
    /// without the store's description of the product.
    std::optional<double> NetRevenue(const Engine::Purchasing::Product& product) const;

    /// Reads "_TrackRestoredPurchase", "_IAPCharges" (a reference), "_ReplaceOriginalRevenueWithNetRevenue",
    /// "_AddNetRevenueAttribute" and "_AddGrossRevenueAttribute".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Follows the claimed purchases once the locally-initiated-purchases service registers.
    void Awake() override;
    void OnDestroy() override;

private:
    using ProductCallback = Engine::Signal<Engine::Ptr<Engine::Purchasing::Product>>::Callback;

    void OnPurchases(Engine::Ptr<ILocallyInitiatedPurchases> purchases);
    void OnPurchaseClaimed(Engine::Ptr<Engine::Purchasing::Product> product);
    void OnRestorePurchaseClaimed(Engine::Ptr<Engine::Purchasing::Product> product);
    void Report(const Engine::Ptr<Engine::Purchasing::Product>& product, bool restored);
    /// The revenue the custom report carries: the net revenue, else the gross price (told once), else 0.
    double ReportedRevenue(const Engine::Purchasing::Product& product);
    void CustomPurchaseReport(const Engine::Ptr<Engine::Purchasing::Product>& product, double revenue,
                              const Engine::SingularAttributes& attributes, bool restored);
    ProductCallback ClaimedCallback();
    ProductCallback RestoredCallback();

    bool m_TrackRestoredPurchase = true;
    Engine::Ptr<Purchasing::IAPCharges::IAPChargesDefinition> m_IAPCharges;
    bool m_ReplaceOriginalRevenueWithNetRevenue = true;
    bool m_AddNetRevenueAttribute = false;
    bool m_AddGrossRevenueAttribute = true;
    bool _grossFallbackLogged = false;
};

} // namespace Vesk::External::Singular
