#pragma once

#include <string>

#include "platform/math/Decimal.h"

namespace Engine
{

/// How a culture writes amounts of money: its currency symbol, places, separators and where the symbol goes.
struct NumberFormatInfo
{
    /// "€", "$", "zł".
    std::string currencySymbol = "\u00a4";
    int currencyDecimalDigits = 2;
    std::string currencyDecimalSeparator = ".";
    /// Between groups of three whole digits.
    std::string currencyGroupSeparator = ",";
    /// 0 "$n", 1 "n$", 2 "$ n", 3 "n $".
    int currencyPositivePattern = 0;
    std::string negativeSign = "-";

    /// The "C" format: the amount at currencyDecimalDigits places (a half rounded away from zero, as number formats
    /// do), its whole digits grouped, the symbol placed by the pattern; a negative amount leads with negativeSign.
    std::string FormatCurrency(const Decimal& value) const;

    /// The culture-independent format ("¤" before the amount, "." and ",").
    static const NumberFormatInfo& InvariantInfo();
};

} // namespace Engine
