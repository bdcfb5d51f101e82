/*
 * Gives an integer's text in a numeric format, or the inherited decimal text without one.
 */
#include "data/variables/IntVariable.h"

#include "platform/text/NumberFormat.h"

namespace Vesk::DataStructures::Variables
{

std::string IntVariable::ToString(std::string_view format)
{
    return format.empty() ? ToString() : Engine::FormatInvariant(Value(), format);
}

} // namespace Vesk::DataStructures::Variables
