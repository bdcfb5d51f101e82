/*
 * Reduces a gross price by percentage cuts, each applied to what the previous one left, and loads
 * those cuts from asset fields.
 */
#include "purchasing/iap/IAPChargesDefinition.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Purchasing::IAPCharges
{

double IAPChargesDefinition::GetPriceWithoutCharges(double price, const std::string& currencyIsoCode) const
{
    // A cut of 30 gives the factor 0.7 and a tax of 20 gives 0.8, so a price of 10 becomes 7 and
    // then about 5.6.
    const float storeFactor = 1.0f + m_GooglePlayCut / -100.0f;
    double result = price * static_cast<double>(storeFactor);
    for (const TaxCut& tax : m_TaxCuts)
        if (tax.m_CurrencyIsoCode == currencyIsoCode)
        {
            const float taxFactor = 1.0f + tax.m_Cut / -100.0f;
            result *= static_cast<double>(taxFactor);
            break;
        }
    return result;
}

void IAPChargesDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    EnhancedScriptableObject::ReadFields(fields, context);
    context.Read(fields, "_AppStoreCut", m_AppStoreCut);
    context.Read(fields, "_GooglePlayCut", m_GooglePlayCut);
    // Collected apart and then moved in, so reading replaces the earlier taxes instead of adding
    // to them.
    std::vector<TaxCut> taxes;
    context.ReadArray(fields, "_TaxCuts", [&](const Engine::Json& element, int) {
        TaxCut tax;
        context.Read(element, "_CurrencyIsoCode", tax.m_CurrencyIsoCode);
        context.Read(element, "_Cut", tax.m_Cut);
        taxes.push_back(std::move(tax));
    });
    m_TaxCuts = std::move(taxes);
}

} // namespace Vesk::Purchasing::IAPCharges
