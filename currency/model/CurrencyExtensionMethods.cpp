/*
 * Merges lists of amounts into one entry per currency and formats an int amount as text.
 */
#include "currency/model/CurrencyExtensionMethods.h"

namespace Vesk::CurrencySystem::CurrencyExtensionMethods
{

std::shared_ptr<AmountList> SumUpCurrencyAmounts(const AmountList& currencyAmounts,
                                                 std::shared_ptr<AmountList> destList)
{
    if (!destList)
        destList = std::make_shared<AmountList>();
    destList->insert(destList->end(), currencyAmounts.begin(), currencyAmounts.end());
    AmountList summed;
    for (const auto& amount : *destList)
    {
        if (!amount)
            continue;
        bool merged = false;
        // A linear search keeps the order of first appearance: gold 5, gems 2, gold 3 becomes gold
        // 8, gems 2.
        for (auto& total : summed)
            if (Detail::SameCurrency(total->CurrencyDefinition(), amount->CurrencyDefinition()))
            {
                total = total->Add(*amount);
                merged = true;
                break;
            }
        // The first amount of a currency is copied, so the result does not share objects with the
        // caller's list.
        if (!merged)
            summed.push_back(amount->Copy());
    }
    *destList = std::move(summed);
    return destList;
}

std::string ToCustomString(const CurrencyAmount<int32_t>& currencyAmount)
{
    const auto& definition = currencyAmount.CurrencyDefinition();
    // An amount without a currency gets an empty identifier, so 5 gives ":5".
    return (definition ? definition->UniqueID() : std::string()) + ":" + std::to_string(currencyAmount.Value());
}

} // namespace Vesk::CurrencySystem::CurrencyExtensionMethods
