/*
 * Builds, copies and loads the price record of an offer. Each constructor sets the price type and
 * the fields passed with it, and whatever it leaves out keeps the class defaults. The product is
 * held twice, as m_ProductID and as the string m_ProductKey; both must change together, since
 * IsProduct compares only the key. The amount field may be shared between records, so loading puts
 * a new field in its place instead of writing into the old one.
 */
#include "purchasing/offers/PricingData.h"

#include "currency/model/ICurrencyAmount.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

namespace Vesk::UniversalOffers
{

namespace
{
// Returns a field even for a null amount, so m_Price is then set although no amount came in.
Engine::Ptr<CurrencySystem::CurrencyAmountField>
PricingAmountFieldOf(const Engine::Ptr<CurrencySystem::ICurrencyAmount<>>& amount)
{
    return std::make_shared<CurrencySystem::CurrencyAmountField>(amount.get());
}
} // namespace

// The key is read from the member because the argument has been moved from by then; this needs
// m_ProductID to stay declared before m_ProductKey.
PricingData::PricingData(Purchasing::ProductID productID)
    : m_PricingType(Vesk::UniversalOffers::PricingType::RealCurrency), m_ProductID(std::move(productID)),
      m_ProductKey(m_ProductID.ID())
{
}

PricingData::PricingData(const Engine::Ptr<CurrencySystem::ICurrencyAmount<>>& price)
    : m_PricingType(Vesk::UniversalOffers::PricingType::VirtualCurrency), m_Price(PricingAmountFieldOf(price))
{
}

PricingData::PricingData(Vesk::UniversalOffers::PricingType pricingType) : m_PricingType(pricingType) {}

PricingData::PricingData(Vesk::UniversalOffers::PricingType pricingType, Purchasing::ProductID productID,
                         Engine::Ptr<AmountField> price)
    : m_PricingType(pricingType), m_ProductID(std::move(productID)), m_ProductKey(m_ProductID.ID()),
      m_Price(std::move(price))
{
}

PricingData::PricingData(Vesk::UniversalOffers::PricingType pricingType, Purchasing::ProductID productID,
                         const Engine::Ptr<CurrencySystem::ICurrencyAmount<>>& price)
    : m_PricingType(pricingType), m_ProductID(std::move(productID)), m_ProductKey(m_ProductID.ID()),
      m_Price(PricingAmountFieldOf(price))
{
}

PricingData::PricingData(Engine::Ptr<IntVariable> variable, int32_t variablePrice)
    : m_PricingType(Vesk::UniversalOffers::PricingType::Variable), m_Variable(std::move(variable)),
      m_VariablePrice(variablePrice)
{
}

Engine::Ptr<CurrencySystem::ICurrencyAmount<>> PricingData::Price() const
{
    return m_Price ? m_Price->ToCurrencyAmount(1.0) : nullptr;
}

bool PricingData::IsProduct(const std::string& productID) const
{
    // The type is tested too, so a product left on a record of another price type does not match.
    return m_PricingType == Vesk::UniversalOffers::PricingType::RealCurrency && m_ProductKey == productID;
}

Engine::Ptr<PricingData> PricingData::GetCopy() const
{
    // Every field, so a copied multi-advert or variable price costs what the original does.
    auto copy = std::make_shared<PricingData>(m_PricingType, m_ProductID, m_Price);
    // The constructor above takes only type, product and amount; without these lines the copy
    // would fall back to one advert, no variable and a variable price of 1.
    copy->m_AdvertCount = m_AdvertCount;
    copy->m_Variable = m_Variable;
    copy->m_VariablePrice = m_VariablePrice;
    return copy;
}

void PricingData::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_PricingType", m_PricingType);
    std::string product;
    // Product and key are replaced only when Read returns true; otherwise both keep their earlier
    // values.
    if (context.Read(fields, "_ProductID", product))
    {
        m_ProductID = Purchasing::ProductID(std::move(product));
        m_ProductKey = m_ProductID.ID();
    }
    context.ReadObject(fields, "_Price", [this, &context](const Engine::Json& price) {
        // A new field, as a price handed in may be shared; the reference is read into it where it stays.
        m_Price = std::make_shared<AmountField>(m_Price ? *m_Price : AmountField());
        m_Price->ReadFields(price, context);
    });
    context.ReadNonNegative(fields, "_AdvertCount", m_AdvertCount);
    context.ReadReference(fields, "_Variable", m_Variable);
    context.ReadNonNegative(fields, "_VariablePrice", m_VariablePrice);
}

const char* PricingTypeName(PricingType type)
{
    switch (type)
    {
    case PricingType::VirtualCurrency:
        return "VirtualCurrency";
    case PricingType::RealCurrency:
        return "RealCurrency";
    case PricingType::Advert:
        return "Advert";
    case PricingType::Free:
        return "Free";
    case PricingType::Variable:
        return "Variable";
    case PricingType::Undefined:
        break;
    }
    // Undefined and numbers outside the enum both end here, so the result is never null.
    return "Undefined";
}

} // namespace Vesk::UniversalOffers
