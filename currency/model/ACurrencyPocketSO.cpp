#include "currency/model/ACurrencyPocketSO.h"

#include "data/serialization/JsonSerializer.h"
#include "platform/diagnostics/Log.h"

namespace Vesk::CurrencySystem
{

void ACurrencyPocketSO::LogIncompatible(const std::string& className)
{
    ENGINE_LOG_ERROR("[" + className + "] Trying to override by incompatible ACurrencyPocketSO");
}

void ACurrencyPocketSO::DescribeJson(Serialization::JsonDescription<ACurrencyPocketSO>& json)
{
    json.Member("id", &ACurrencyPocketSO::m_CurrencyID);
}

} // namespace Vesk::CurrencySystem
