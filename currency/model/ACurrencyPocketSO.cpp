/*
 * Gives the pocket base class its out-of-line parts: the error logged when OverrideFromSame meets
 * another class, and the JSON mapping that saves the currency id under "id".
 */
#include "currency/model/ACurrencyPocketSO.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/serialization/JsonSerializer.h"

namespace Vesk::CurrencySystem
{

void ACurrencyPocketSO::LogIncompatible(const std::string& className)
{
    VDEBUG_LOG_ERROR(Core::LogHeader::Make(className) + "Trying to override by incompatible ACurrencyPocketSO");
}

void ACurrencyPocketSO::DescribeJson(Serialization::JsonDescription<ACurrencyPocketSO>& json)
{
    json.Member("id", &ACurrencyPocketSO::m_CurrencyID);
}

} // namespace Vesk::CurrencySystem
