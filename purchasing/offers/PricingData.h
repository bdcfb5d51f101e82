#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "currency/model/CurrencyAmountField.h"
#include "data/variables/AVariable.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/EnumRange.h"
#include "platform/object/Object.h"
#include "purchasing/iap/ProductID.h"

namespace Vesk::UniversalOffers
{

/// How an offer is paid.
enum class PricingType : int32_t
{
    Undefined = 0,
    VirtualCurrency = 1,
    RealCurrency = 2,
    Advert = 3,
    Free = 4,
    Variable = 5,
};

/// The price type's name as written in analytics and in the offer views' visual states ("Undefined" for any other).
const char* PricingTypeName(PricingType type);

/// The price record every offer carries: its price type and what that type needs (a store product, a currency
/// amount, an advert count, or an integer variable and the amount taken from it).
class PricingData : public Engine::IAssetFieldReader
{
public:
    using IntVariable = DataStructures::Variables::AVariable<int32_t>;
    using AmountField = CurrencySystem::CurrencyAmountField;

    /// Undefined.
    PricingData() = default;
    /// RealCurrency with that product.
    explicit PricingData(Purchasing::ProductID productID);
    /// VirtualCurrency with a new amount field made from the amount.
    explicit PricingData(const Engine::Ptr<CurrencySystem::ICurrencyAmount<>>& price);
    /// That type, nothing else set.
    explicit PricingData(Vesk::UniversalOffers::PricingType pricingType);
    /// All three; the field object is shared, not copied.
    PricingData(Vesk::UniversalOffers::PricingType pricingType, Purchasing::ProductID productID,
                Engine::Ptr<AmountField> price);
    /// All three; a new amount field made from the amount.
    PricingData(Vesk::UniversalOffers::PricingType pricingType, Purchasing::ProductID productID,
                const Engine::Ptr<CurrencySystem::ICurrencyAmount<>>& price);
    /// Variable with that variable and that variable price.
    PricingData(Engine::Ptr<IntVariable> variable, int32_t variablePrice);

    /// The price type ("_PricingType").
    Vesk::UniversalOffers::PricingType PricingType() const { return m_PricingType; }
    /// The store product of a real-money price ("_ProductID").
    const Purchasing::ProductID& ProductID() const { return m_ProductID; }
    /// The amount field of a virtual-currency price ("_Price"); may be none.
    const Engine::Ptr<AmountField>& PriceField() const { return m_Price; }
    /// The price as a currency amount with multiplier 1; none without a currency.
    Engine::Ptr<CurrencySystem::ICurrencyAmount<>> Price() const;
    /// Adverts to watch per purchase ("_AdvertCount", 1 unless set).
    int32_t AdvertCount() const { return m_AdvertCount; }
    /// The integer that pays a Variable price ("_Variable"); may be none.
    const Engine::Ptr<IntVariable>& Variable() const { return m_Variable; }
    /// The amount taken from the variable ("_VariablePrice", 1 unless set).
    int32_t VariablePrice() const { return m_VariablePrice; }
    /// True when the type is Undefined.
    bool IsUndefined() const { return m_PricingType == Vesk::UniversalOffers::PricingType::Undefined; }

    void SetAdvertCount(int32_t advertCount) { m_AdvertCount = advertCount; }
    void SetVariablePrice(int32_t variablePrice) { m_VariablePrice = variablePrice; }

    /// True only for a RealCurrency price whose trimmed product equals `productID` (ordinal; the argument is not
    /// trimmed).
    bool IsProduct(const std::string& productID) const;
    /// A new record with every field of this one; the amount field object is shared.
    Engine::Ptr<PricingData> GetCopy() const;

    /// Reads "_PricingType", "_ProductID", "_Price" ({"_Currency", "_Amount"}), "_AdvertCount", "_Variable" and
    /// "_VariablePrice"; a negative count or price is reported and left as it was.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Vesk::UniversalOffers::PricingType m_PricingType = Vesk::UniversalOffers::PricingType::Undefined;
    Purchasing::ProductID m_ProductID;
    // The trimmed product, kept so that product searches over many offers allocate nothing.
    std::string m_ProductKey;
    Engine::Ptr<AmountField> m_Price;
    int32_t m_AdvertCount = 1;
    Engine::Ptr<IntVariable> m_Variable;
    int32_t m_VariablePrice = 1;
};

} // namespace Vesk::UniversalOffers

template <> struct Engine::EnumRange<Vesk::UniversalOffers::PricingType>
{
    static constexpr auto First = Vesk::UniversalOffers::PricingType::Undefined,
                          Last = Vesk::UniversalOffers::PricingType::Variable;
};
