/*
 * Keeps a whole-number balance in protected form and unwraps it to add.
 */
#include "currency/model/CurrencyPocketIntSO.h"

#include "currency/model/CurrencyArithmetic.h"
#include "data/serialization/JsonSerializer.h"
#include "platform/diagnostics/Log.h"

namespace Vesk::CurrencySystem
{

bool CurrencyPocketIntSO::OverrideWith(const ICurrencyPocketSO& other)
{
    // The protected form is copied as it stands, with no decoding.
    return OverrideFromSame<CurrencyPocketIntSO>(
        other, [this](const CurrencyPocketIntSO& same) { m_ProtectedValue = same.m_ProtectedValue; });
}

void CurrencyPocketIntSO::Add(const CurrencyPocketIntSO& other)
{
    // Adds the plain ints through CurrencyArithmetic so that the sum cannot wrap: 2147483647 + 1
    // stays 2147483647.
    SetValue(CurrencyArithmetic::Add(Value().Value(), other.Value().Value()));
}

void CurrencyPocketIntSO::DescribeJson(Serialization::JsonDescription<CurrencyPocketIntSO>& json)
{
    json.Base<ACurrencyPocketSO>();
    json.Member("V", &CurrencyPocketIntSO::m_ProtectedValue);
}

} // namespace Vesk::CurrencySystem
