#include "currency/model/CurrencyPocketIntSO.h"

#include "currency/model/CurrencyArithmetic.h"
#include "data/serialization/JsonSerializer.h"
#include "platform/diagnostics/Log.h"

namespace Vesk::CurrencySystem
{

bool CurrencyPocketIntSO::OverrideWith(const ICurrencyPocketSO& other)
{
    const auto* same = dynamic_cast<const CurrencyPocketIntSO*>(&other);
    if (same == nullptr || typeid(*same) != typeid(*this))
    {
        ENGINE_LOG_ERROR("[CurrencyPocketIntSO] Trying to override by incompatible ACurrencyPocketSO");
        return false;
    }
    m_ProtectedValue = same->m_ProtectedValue;
    return true;
}

void CurrencyPocketIntSO::Add(const CurrencyPocketIntSO& other)
{
    SetValue(CurrencyArithmetic::Add(Value().Value(), other.Value().Value()));
}

void CurrencyPocketIntSO::DescribeJson(Serialization::JsonDescription<CurrencyPocketIntSO>& json)
{
    json.Base<ACurrencyPocketSO>();
    json.Member("V", &CurrencyPocketIntSO::m_ProtectedValue);
}

} // namespace Vesk::CurrencySystem
