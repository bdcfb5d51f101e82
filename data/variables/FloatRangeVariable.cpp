/*
 * Writes a range's limits as bracketed text, such as "[L: 0.5 ] [U: 1.5 ]".
 */
#include "data/variables/FloatRangeVariable.h"

#include "platform/text/NumberFormat.h"

namespace Vesk::DataStructures::Variables
{

std::string FloatRangeVariable::ToString()
{
    // One read of the value supplies both limits.
    const FloatRange range = Value();
    return "[L: " + Engine::ToInvariantString(range.LowerLimit) +
           " ] [U: " + Engine::ToInvariantString(range.UpperLimit) + " ]";
}

std::string FloatRangeVariable::ToString(std::string_view /*format*/) { return ToString(); }

} // namespace Vesk::DataStructures::Variables
