#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/variables/ASimpleVariable.h"

namespace Vesk::DataStructures::Variables
{

/// A variable of a 32-bit signed integer; its text is decimal, or the number in a given numeric format.
class IntVariable : public ASimpleVariable<int32_t>
{
public:
    using ASimpleVariable<int32_t>::ToString;
    /// The value in the numeric format ("0.0", "N0", ...); decimal for an empty format.
    std::string ToString(std::string_view format) override;
};

} // namespace Vesk::DataStructures::Variables
