#pragma once

#include <cstdint>
#include <string>

#include "currency/model/ACurrencyPocketSO.h"
#include "data/protected/SInt.h"

namespace Vesk::CurrencySystem
{

/// The record of a whole-number pocket: "V", the value in its protected form. Type marker "_CInt".
class CurrencyPocketIntSO : public ACurrencyPocketSO
{
public:
    CurrencyPocketIntSO() = default;
    CurrencyPocketIntSO(std::string currencyID, DataStructures::Protected::SInt value)
        : ACurrencyPocketSO(std::move(currencyID)), m_ProtectedValue(value.ProtectedValue())
    {
    }
    CurrencyPocketIntSO(std::string currencyID, int32_t protectedValue)
        : ACurrencyPocketSO(std::move(currencyID)), m_ProtectedValue(protectedValue)
    {
    }

    /// The stored part.
    int32_t ProtectedValue() const { return m_ProtectedValue; }
    /// The value.
    DataStructures::Protected::SInt Value() const
    {
        return DataStructures::Protected::SInt::FromProtected(m_ProtectedValue);
    }
    /// Stores a value.
    void SetValue(DataStructures::Protected::SInt value) { m_ProtectedValue = value.ProtectedValue(); }

    bool OverrideWith(const ICurrencyPocketSO& other) override;
    /// The stored value becomes the sum of both (saturated at the int range, logged).
    void Add(const CurrencyPocketIntSO& other);

    static void DescribeJson(Serialization::JsonDescription<CurrencyPocketIntSO>& json);

private:
    int32_t m_ProtectedValue = DataStructures::Protected::SInt(0).ProtectedValue();
};

} // namespace Vesk::CurrencySystem
