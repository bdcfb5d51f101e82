/*
 * Holds the parts of the amount templates that need the full currency definition or the JSON
 * serializer, and instantiates them for the supported number types.
 */
#include "currency/model/CurrencyAmount.h"

#include "currency/model/ACurrencyDefinition.h"
#include "data/serialization/JsonSerializer.h"

namespace Vesk::CurrencySystem::Detail
{

// The float branch is settled at compile time, so ACurrencyDefinition<float> is never needed and a
// float amount built from an id has no currency.
template <class T> Engine::Ptr<ABaseCurrencyDefinition> DefinitionOfValueType(const std::string& uniqueID)
{
    if constexpr (std::is_same_v<T, float>)
        return nullptr;
    else
        return ABaseCurrencyDefinition::FromSaveIDAs<ACurrencyDefinition<T>>(uniqueID);
}

template Engine::Ptr<ABaseCurrencyDefinition> DefinitionOfValueType<int32_t>(const std::string&);
template Engine::Ptr<ABaseCurrencyDefinition> DefinitionOfValueType<double>(const std::string&);
template Engine::Ptr<ABaseCurrencyDefinition> DefinitionOfValueType<float>(const std::string&);

// A destroyed definition counts as missing: two missing ones match, while a missing and a live one
// do not.
bool SameCurrency(const Engine::Ptr<ABaseCurrencyDefinition>& a, const Engine::Ptr<ABaseCurrencyDefinition>& b)
{
    const bool aAlive = Engine::IsAlive(a);
    const bool bAlive = Engine::IsAlive(b);
    if (!aAlive || !bAlive)
        return aAlive == bAlive;
    return a == b;
}

} // namespace Vesk::CurrencySystem::Detail

namespace Vesk::CurrencySystem
{

template <class T> void CurrencyAmount<T>::DescribeJson(Serialization::JsonDescription<CurrencyAmount<T>>& json)
{
    json.Member("_currencyDefinition", &CurrencyAmount<T>::m_Definition);
    json.Member("_value", &CurrencyAmount<T>::m_Value);
}

// The body is defined in this source file, so each type that is saved must be instantiated here.
template void CurrencyAmount<int32_t>::DescribeJson(Serialization::JsonDescription<CurrencyAmount<int32_t>>&);
template void CurrencyAmount<double>::DescribeJson(Serialization::JsonDescription<CurrencyAmount<double>>&);

} // namespace Vesk::CurrencySystem
