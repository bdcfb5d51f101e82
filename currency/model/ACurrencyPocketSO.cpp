#include "currency/model/ACurrencyPocketSO.h"

#include "data/serialization/JsonSerializer.h"

namespace Vesk::CurrencySystem
{

void ACurrencyPocketSO::DescribeJson(Serialization::JsonDescription<ACurrencyPocketSO>& json)
{
    json.Member("id", &ACurrencyPocketSO::m_CurrencyID);
}

} // namespace Vesk::CurrencySystem
