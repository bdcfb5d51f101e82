#pragma once

#include <string>
#include <string_view>

#include "data/variables/ASimpleVariable.h"

namespace Vesk::DataStructures::Variables
{

/// A variable of a 32-bit float; its text has two decimals ("0.00"), or follows a given numeric format.
class FloatVariable : public ASimpleVariable<float>
{
public:
    /// The value in the numeric format "0.00".
    std::string ToString() override;
    /// The value in the numeric format ("0.0", "F3", ...); "0.00" for an empty format.
    std::string ToString(std::string_view format) override;
};

} // namespace Vesk::DataStructures::Variables
