#pragma once

#include <string>
#include <string_view>

#include "data/ranges/FloatRange.h"
#include "data/variables/ASimpleVariable.h"

namespace Vesk::DataStructures::Variables
{

/// A variable of a `FloatRange`; its text is "[L: <lower> ] [U: <upper> ]", with or without a format string.
class FloatRangeVariable : public ASimpleVariable<FloatRange>
{
public:
    /// "[L: " + lower + " ] [U: " + upper + " ]", each limit in the float's shortest text.
    std::string ToString() override;
    /// The plain text; the format is not applied.
    std::string ToString(std::string_view format) override;
};

} // namespace Vesk::DataStructures::Variables
