#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/variables/preferences/APlayerPrefsListVariable.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A list of 32-bit signed integers kept as one text, each item in decimal.
class PlayerPrefsIntListVariable : public APlayerPrefsListVariable<int32_t>
{
protected:
    std::string ConvertToString(const int32_t& item) override;
    /// A decimal integer; FormatException for anything else, an empty piece included.
    int32_t ConvertFromString(std::string_view text) override;
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
