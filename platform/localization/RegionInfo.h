#pragma once

#include <string>

namespace Engine
{

/// A country or region of a specific culture, with its currency.
struct RegionInfo
{
    /// The two-letter code ("DE"); empty for no region.
    std::string name;
    /// "Germany".
    std::string englishName;
    /// The ISO 4217 code of its currency ("EUR").
    std::string isoCurrencySymbol;
    /// "€".
    std::string currencySymbol;
};

} // namespace Engine
