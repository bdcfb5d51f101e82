#pragma once

// Helpers over lists of amounts: adding up per currency, copying, extracting currencies, multiplying.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "currency/model/CurrencyAmount.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::CurrencySystem::CurrencyExtensionMethods
{

using AmountList = std::vector<Engine::Ptr<ICurrencyAmount<>>>;
template <class T> using TypedList = std::vector<Engine::Ptr<CurrencyAmount<T>>>;
using RoundingMode = Vesk::Utils::Helpers::MathHelper::RoundingMode;

/// Appends the amounts to destList (a new list when none), then leaves one entry per currency in order of first
/// appearance: a copy of its first amount holding the sum of that currency's amounts. The inputs keep their values.
std::shared_ptr<AmountList> SumUpCurrencyAmounts(const AmountList& currencyAmounts,
                                                 std::shared_ptr<AmountList> destList = nullptr);

/// The list with `amount` added into the first element of its currency, or appended.
template <class T>
TypedList<T> SumUpCurrencyAmounts(const TypedList<T>& currencyAmounts, const CurrencyAmount<T>& amount)
{
    TypedList<T> result = currencyAmounts;
    for (auto& element : result)
        if (element && Detail::SameCurrency(element->CurrencyDefinition(), amount.CurrencyDefinition()))
        {
            element = std::static_pointer_cast<CurrencyAmount<T>>(element->Add(amount.Value()));
            return result;
        }
    result.push_back(std::static_pointer_cast<CurrencyAmount<T>>(amount.CopyTyped()));
    return result;
}

/// One entry per currency over both lists in order of first appearance, each the sum of its amounts.
template <class T>
TypedList<T> SumUpCurrencyAmounts(const TypedList<T>& currencyAmounts, const TypedList<T>& currencyAmounts2)
{
    TypedList<T> result;
    for (const TypedList<T>* list : {&currencyAmounts, &currencyAmounts2})
        for (const auto& amount : *list)
            if (amount)
                result = SumUpCurrencyAmounts<T>(result, *amount);
    return result;
}

template <class T> TypedList<T> CopyCurrencyAmounts(const TypedList<T>& amounts)
{
    TypedList<T> copies;
    copies.reserve(amounts.size());
    for (const auto& amount : amounts)
        copies.push_back(amount ? std::static_pointer_cast<CurrencyAmount<T>>(amount->CopyTyped()) : nullptr);
    return copies;
}

template <class T>
std::vector<Engine::Ptr<ABaseCurrencyDefinition>> ExtractCurrencyDefinitions(const TypedList<T>& amounts)
{
    std::vector<Engine::Ptr<ABaseCurrencyDefinition>> definitions;
    for (const auto& amount : amounts)
        definitions.push_back(amount ? amount->CurrencyDefinition() : nullptr);
    return definitions;
}

/// A new list of the products.
template <class T, class S> TypedList<T> MultiplyBy(const TypedList<T>& amounts, S multiplyBy)
{
    TypedList<T> products;
    for (const auto& amount : amounts)
        products.push_back(amount ? std::static_pointer_cast<CurrencyAmount<T>>(amount->MultiplyTyped(multiplyBy))
                                  : nullptr);
    return products;
}
template <class T, class S>
TypedList<T> MultiplyBy(const TypedList<T>& amounts, S multiplyBy, RoundingMode roundingMode)
{
    TypedList<T> products;
    for (const auto& amount : amounts)
        products.push_back(
            amount ? std::static_pointer_cast<CurrencyAmount<T>>(amount->MultiplyTyped(multiplyBy, roundingMode))
                   : nullptr);
    return products;
}

/// "<UniqueID>:<value>".
std::string ToCustomString(const CurrencyAmount<int32_t>& currencyAmount);

} // namespace Vesk::CurrencySystem::CurrencyExtensionMethods
