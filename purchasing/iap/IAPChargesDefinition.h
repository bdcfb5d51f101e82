#pragma once

#include <string>
#include <vector>

#include "core/definitions/EnhancedScriptableObject.h"

namespace Vesk::Purchasing::IAPCharges
{

/// The tax taken from prices in one currency, in percent.
struct TaxCut
{
    TaxCut() = default;
    TaxCut(std::string currencyIsoCode, float cut) : m_CurrencyIsoCode(std::move(currencyIsoCode)), m_Cut(cut) {}
    std::string m_CurrencyIsoCode;
    float m_Cut = 0.0f;
};

/// The store's cut and the taxes, to turn a gross price into what the game receives.
class IAPChargesDefinition : public Vesk::Core::Data::EnhancedScriptableObject
{
public:
    float AppStoreCut() const { return m_AppStoreCut; }
    float GooglePlayCut() const { return m_GooglePlayCut; }
    void SetGooglePlayCut(float percent) { m_GooglePlayCut = percent; }
    std::vector<TaxCut>& TaxCuts() { return m_TaxCuts; }

    /// The price after the Google Play cut and the first tax cut of the currency (factors in single precision, as
    /// authored); the App Store cut takes no part.
    double GetPriceWithoutCharges(double price, const std::string& currencyIsoCode) const;

    /// Reads "_AppStoreCut", "_GooglePlayCut" and "_TaxCuts" (objects of "_CurrencyIsoCode" and "_Cut").
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    float m_AppStoreCut = 30.0f;
    float m_GooglePlayCut = 30.0f;
    std::vector<TaxCut> m_TaxCuts;
};

} // namespace Vesk::Purchasing::IAPCharges
