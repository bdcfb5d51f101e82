/*
 * Both overloads end in the second one, where an empty format falls back to "0.00", so 2.5 reads
 * "2.50".
 */
#include "data/variables/DoubleVariable.h"

#include "platform/text/NumberFormat.h"

namespace Vesk::DataStructures::Variables
{

std::string DoubleVariable::ToString() { return ToString("0.00"); }

std::string DoubleVariable::ToString(std::string_view format)
{
    return Engine::FormatInvariant(Value(), format.empty() ? std::string_view("0.00") : format);
}

} // namespace Vesk::DataStructures::Variables
